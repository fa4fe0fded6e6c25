// From a document's XML or HTML to its translated page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/rendering/chooselib.h"
#include "documents/stylesheets/encrunit.h"
#include "engine/engine.h"
#include "fulltext/ipklotunit.h"

namespace vrk {

/// Below the installation's root.
inline constexpr std::string_view kStylesheetPath = "\\database\\common\\xslt\\xhtmlalltext.xslt";

/// The text of a file up to its first zero byte; empty when it cannot be read.
std::string ReadTextFile(std::string_view path);

/// Owns the stylesheet cache and the transform library, which both last as long as the process.
class Renderer {
 public:
  Renderer(const Engine& engine, LanguageLibraries& languages)
      : engine_(engine), languages_(languages) {}

  /// These show a message when they fail. The page that is rendered on the way never stays.
  Code TranslateHtml(std::string_view path, int32_t direction);
  Code TranslateXml(std::string_view path, int32_t direction);

  EncrUnit stylesheets;
  Chooselib transforms;

  /// The text that the host was last given for the version of the .NET Framework.
  std::string dotnet_version;

 private:
  Code Render(const std::string& xml_path, const std::string& page_path);
  std::string ReadStylesheet() const;

  const Engine& engine_;
  LanguageLibraries& languages_;
};

}  // namespace vrk
