// The choice, loading and calling of the XSLT transform library.
#pragma once

#include <optional>
#include <string>

#include "engine/result.h"
#include "platform/module.h"
#include "platform/registry.h"

namespace vrk {

/// Holds one transform library. The first one loaded stays, whatever later calls would choose.
class Chooselib {
 public:
  /// Loads the library that suits the registry's .NET Framework. VRK_TRANSLATION_FAILED when the
  /// choices run out, VRK_FAILED when the last one does not load.
  Code Choose(const TRegistry& registry);

  /// Loads the library of a VrkTransformKind; VRK_FAILED when it cannot.
  Code LoadDynamicDll_forTransform(int kind);
  void FreeDynamicDll_forTransform() { DLLHandle.reset(); }

  /// These answer the library's result, or VRK_FAILED when no loaded library has the entry.
  Code CallXSLTTransform(const char* xml_path, const char* stylesheet, const char* output_path,
                         const char* code_page) const;
  Code CheckValid(const char* xml) const;

 private:
  std::optional<Module> DLLHandle;
};

}  // namespace vrk
