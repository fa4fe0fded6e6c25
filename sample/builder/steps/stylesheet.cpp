// The stylesheet of XML texts, for an installation whose source brings none.
#include <algorithm>

#include "builder/steps/steps.h"
#include "documents/rendering/renderer.h"
#include "platform/cp1251.h"
#include "platform/path.h"

namespace vrk::builder {
namespace {

constexpr std::string_view kStylesheet =
#include "xhtmlalltext.inc"
    ;

}  // namespace

void AddStylesheet(InstallationJob& job) {
  const auto is_stylesheet = [](const auto& file) {
    return EqualsIgnoringCase(SplitPath(file.first).name, SplitPath(kStylesheetPath).name);
  };
  if (std::ranges::none_of(job.installation.common_files, is_stylesheet)) {
    job.installation.common_files[JoinPath("xslt", FileNameOf(kStylesheetPath))] = kStylesheet;
  }
}

}  // namespace vrk::builder
