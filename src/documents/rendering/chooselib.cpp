/*
 * Picks one of two transform libraries by the .NET Framework that the registry reports, keeps the
 * loaded one and forwards calls to the entries that it exports. Some library must have been loaded
 * before the calling methods can give anything but VRK_FAILED, since they look their entry up in
 * the loaded module at each call.
 */
#include "documents/rendering/chooselib.h"

#include <fenv.h>

#include "documents/rendering/dotnet_version.h"
#include "platform/cp1251.h"
#include "platform/message.h"
#include "platform/text.h"

namespace vrk {
namespace {

using NetTransform = int32_t(const char* xml_path, const char* stylesheet, const char* output_path,
                             const char* code_page);
using Valid = int32_t(const char* xml);

}  // namespace

Code Chooselib::Choose(const TRegistry& registry) {
  if (CheckDotNetVersion(registry) == VRK_DOTNET_2_OR_LATER &&
      LoadDynamicDll_forTransform(VRK_TRANSFORM_2) == VRK_OK) {
    return VRK_OK;
  }
  return IsDotNet4Installed(registry) ? LoadDynamicDll_forTransform(VRK_TRANSFORM_4)
                                      : VRK_TRANSLATION_FAILED;
}

Code Chooselib::LoadDynamicDll_forTransform(int kind) {
  if (kind == 0) return VRK_FAILED;
  // This stands before the kind is checked, so once a library is loaded any nonzero kind succeeds
  // and changes nothing.
  if (DLLHandle) return VRK_OK;
  if (kind != VRK_TRANSFORM_2 && kind != VRK_TRANSFORM_4) return VRK_FAILED;
  const std::string_view name = kind == VRK_TRANSFORM_4 ? "DateText4.dll" : "DateText2.dll";
  // A missing library fails without a message; the one below is for a library that exists but does
  // not load.
  if (!Module::Exists(name)) return VRK_FAILED;
  std::string error;
  DLLHandle = Module::Load(name, &error);
  if (DLLHandle) return VRK_OK;
  ShowMessage(Concat(name, " библиотека не может быть загружена или не найдена. "_cp, error));
  return VRK_FAILED;
}

Code Chooselib::CallXSLTTransform(const char* xml_path, const char* stylesheet,
                                  const char* output_path, const char* code_page) const {
  // XPath computes with NaN and infinity, which would kill a host that traps them.
  ::fedisableexcept(FE_ALL_EXCEPT);
  auto* const transform = DLLHandle ? DLLHandle->Find<NetTransform>("Transform") : nullptr;
  return transform ? transform(xml_path, stylesheet, output_path, code_page) : VRK_FAILED;
}

Code Chooselib::CheckValid(const char* xml) const {
  auto* const check = DLLHandle ? DLLHandle->Find<Valid>("checkWellFormedXml") : nullptr;
  return check ? check(xml) : VRK_FAILED;
}

}  // namespace vrk
