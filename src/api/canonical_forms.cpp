// The exports that put texts into dictionary forms.
#include <cstring>

#include "api/boundary.h"
#include "platform/text.h"

using namespace vrk;

namespace {

/// What the host's buffer holds beyond twice the length of the text.
constexpr size_t kSpareRoom = 1024;

}  // namespace

int32_t LoadDictDataDll() {
  return Guard({}, [](Library& library) {
    return library.canonic_text.LoadDictDataDll() ? VRK_OK : VRK_NO_DICTIONARY;
  });
}

int32_t FreeDictDataDll() {
  return Guard({}, [](Library& library) {
    return library.canonic_text.FreeDictDataDll() ? VRK_OK : VRK_WRITE_FAILED;
  });
}

void GetCanonicalForm(const char* linguistic_folder, int32_t mode, int32_t expand, int32_t language,
                      const char* text, char** out) {
  Guard({text, out, out ? *out : nullptr}, [&](Library& library) {
    CanonicalOptions options{.language = language, .expand = expand == 1};
    if (linguistic_folder != nullptr) options.linguistic_folder = linguistic_folder;

    if (mode != VRK_CANONICAL_IN_MEMORY) {
      library.canonic_text.ConvertFile(text, *out, options, mode == VRK_CANONICAL_FILE_WITH_LOG);
    } else if (const auto result = library.canonic_text.GetCanonicalForm(text, options)) {
      const size_t room = 2 * std::strlen(text) + kSpareRoom;
      SetFieldText({*out, std::min(room, result->size() + 1)}, *result);
    }
    return VRK_OK;
  });
}
