// The texts of documents and their formats.
#include "api/boundary.h"
#include "documents/texts/retrieval.h"

using namespace vrk;

namespace {

// Packs the host's arguments into one request for any reader that takes an engine and a request.
// Format and flag are dereferenced before the reader runs, so both are needed even by a reader
// that has no use for them.
template <typename Get>
Code GuardText(ENRec document, const char* target, uint16_t* format, uint16_t* flag, Get get) {
  return Guard({target, format, flag}, [&](Library& library) {
    return get(library.engine, TextRequest{document, target, *format, *flag});
  });
}

Code GuardFormat(ENRec document, TextKind kind, uint16_t* format) {
  return Guard({format}, [&](Library& library) {
    // Format goes in as the host's own variable, so the answer lands there while the return value
    // carries the code.
    return GetFormat(library.engine, document, kind, *format);
  });
}

}  // namespace

int32_t VrkGetText(ENRec document, const char* target, uint16_t* format, uint16_t* flag) {
  return GuardText(document, target, format, flag, [](Engine& engine, const TextRequest& request) {
    // Both this object and the request are temporaries, so Run must have finished with them by the
    // time it returns. The lambda exists only because the other readers are plain functions and
    // this one is an object.
    return TMyThread(engine, request).Run();
  });
}

int32_t VrkGetText_DD(ENRec document, const char* target, uint16_t* format, uint16_t* flag) {
  return GuardText(document, target, format, flag, GetCurrentText);
}

int32_t VrkGetText_DD_old(ENRec document, const char* target, uint16_t* format, uint16_t* flag) {
  return GuardText(document, target, format, flag, GetStoredText);
}

int32_t VrkGetText_BIN(ENRec document, const char* target, uint16_t* format, uint16_t* flag) {
  return GuardText(document, target, format, flag, GetForm);
}

int32_t VrkGetFormatText(ENRec document, uint16_t* format) {
  return GuardFormat(document, TextKind::kPlain, format);
}

int32_t VrkGetFormatText_Bin(ENRec document, uint16_t* format) {
  return GuardFormat(document, TextKind::kBinary, format);
}

int32_t VrkGetFormatText_Calc(ENRec document, uint16_t* format) {
  return GuardFormat(document, TextKind::kCalculation, format);
}
