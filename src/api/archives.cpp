// ZIP archives, and the check of an installation against its text archives.
#include "api/boundary.h"
#include "documents/archives/vrk_zip.h"
#include "documents/installation_check.h"

using namespace vrk;

namespace {

// A std::string must not be made from a null pointer, and the exports below leave the password and
// the comment out of their required pointers.
std::string TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

int32_t AddZipOne(const char* file, const char* archive, const char* password,
                  const char* comment) {
  return Guard({file, archive}, [&](Library&) {
    // The qualified name means the engine's function, not the export of the same name that
    // encloses this call.
    return vrk::AddZipOne(file, archive, {TextOrEmpty(password), TextOrEmpty(comment)});
  });
}

int32_t ExtrFileFromZip(const char* archive, const char* folder, const char* name,
                        const char* password) {
  return Guard({archive, folder, name}, [&](Library&) {
    return vrk::ExtrFileFromZip(archive, folder, name, TextOrEmpty(password));
  });
}

int32_t UnpackLocalSprav(const char* archive, const char* folder) {
  // UnpackLocal answers only yes or no, so its refusal becomes one code; an exception gets its
  // code from Guard.
  return Guard({archive, folder},
               [&](Library&) { return UnpackLocal(archive, folder) ? VRK_OK : VRK_NOT_UNPACKED; });
}

int32_t VrkCheckBd(const char* main_ini_path) {
  return Guard({main_ini_path}, [&](Library& library) {
    // The ini is read from the path that the caller gives, while the cards come from the library's
    // engine.
    return CheckInstallation(TIniFile::Read(main_ini_path), library.engine.cards);
  });
}
