#include "companions/qevn/qevn.h"

#include <algorithm>
#include <initializer_list>

#include "companions/qevn/shelf.h"
#include "platform/text.h"

using namespace vrk;
using namespace vrk::qevn;

namespace {

constexpr uint32_t kNameField = 0;

/// Never destroyed, because the engine may end the library while the process exits.
Shelf& TheShelf() {
  static Shelf& shelf = *new Shelf;
  return shelf;
}

/// Runs `body(Shelf&)` in the started library and answers the code of what it throws.
template <typename Body>
int32_t Serve(std::initializer_list<const void*> required, Body body) noexcept try {
  if (!TheShelf().started()) return VRK_BOOKS_NOT_STARTED;
  if (std::ranges::count(required, nullptr) > 0) return VRK_BAD_ARGUMENT;
  body(TheShelf());
  return VRK_OK;
} catch (const Refusal& refusal) {
  return refusal.code;
} catch (const std::bad_alloc&) {
  return VRK_NO_MEMORY;
} catch (...) {
  return VRK_BAD_STORE;
}

/// As Serve, for a body that answers a text for the host's buffer.
template <typename Body>
int32_t ServeText(char* buffer, uint32_t size, std::initializer_list<const void*> required,
                  Body body) noexcept {
  return Serve(required, [&](Shelf& shelf) {
    if (buffer == nullptr) throw Refusal{VRK_BAD_ARGUMENT};
    const std::string text = body(shelf);
    if (size > 0) SetFieldText({buffer, size}, text);
    if (text.size() >= size) throw Refusal{VRK_BUFFER_TOO_SMALL};
  });
}

std::string AsLines(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values)
    text += Concat(&value == values.data() ? "" : "\n", value);
  return text;
}

}  // namespace

int32_t __VrkInitQEVN(int32_t type) try {
  if (type != VRK_BOOKS_ON_DISK && type != VRK_BOOKS_IN_MEMORY) return VRK_BOOKS_NOT_STARTED;
  TheShelf().Start(static_cast<VrkReferenceBookType>(type));
  return VRK_OK;
} catch (const std::bad_alloc&) {
  return VRK_NO_MEMORY;
}

int32_t __EndQev() {
  return Serve({}, [](Shelf& shelf) { shelf = {}; });
}

int32_t __VrkOpenQEVN(const char* book) {
  return Serve({book}, [&](Shelf& shelf) { shelf.Open(book); });
}

int32_t __VrkCloseQEVN(const char* book) {
  return Serve({book}, [&](Shelf& shelf) { shelf.Close(book); });
}

int32_t __VrkGetKolTblInQEVN(const char* book, uint32_t* count) {
  return Serve({book, count}, [&](Shelf& shelf) { *count = shelf.BookAt(book).TableCount(); });
}

int32_t __VrkGetVersiQEVN(const char* book, uint32_t* version) {
  return Serve({book, version}, [&](Shelf& shelf) { *version = shelf.BookAt(book).version(); });
}

int32_t __VrkGetInfoQEVN(const char* book, char* text, uint32_t size) {
  return ServeText(text, size, {book},
                   [&](Shelf& shelf) { return shelf.BookAt(book).description(); });
}

int32_t __VrkGetTblAliasQEVN(const char* book, uint32_t index, char* text, uint32_t size) {
  return ServeText(text, size, {book},
                   [&](Shelf& shelf) { return shelf.BookAt(book).HeadingAt(index).alias; });
}

int32_t __VrkGetTblNameQEVN(const char* book, uint32_t index, char* text, uint32_t size) {
  return ServeText(text, size, {book},
                   [&](Shelf& shelf) { return shelf.BookAt(book).HeadingAt(index).name; });
}

int32_t __VrkGetAllRecQEVN(const char* table, Schala* codes) {
  return Serve({table, codes},
               [&](Shelf& shelf) { *codes = shelf.Publish(shelf.TableNamed(table).Records()); });
}

int32_t __VrkSearchQEVN(const char* table, const char* part, uint16_t field, Schala* codes) {
  return Serve({table, part, codes}, [&](Shelf& shelf) {
    *codes = shelf.Publish(shelf.TableNamed(table).Search(field, part));
  });
}

int32_t __VrkSearchQEVNCount(const char* table, const char* part, uint16_t field, uint32_t* count) {
  return Serve({table, part, count},
               [&](Shelf& shelf) { *count = shelf.TableNamed(table).Search(field, part).size(); });
}

int32_t __VrkGetValueQEVN(const char* table, int32_t code, char* text, uint32_t size) {
  return __VrkGetValNQEVN(table, code, kNameField, text, size);
}

int32_t __VrkGetValNQEVN(const char* table, int32_t code, uint32_t field, char* text,
                         uint32_t size) {
  return ServeText(text, size, {table}, [&](Shelf& shelf) {
    return AsLines(shelf.TableNamed(table).Values(code, field));
  });
}

int32_t __VrkGetTblCountQEVN(const char* table, uint32_t* count) {
  return Serve({table, count},
               [&](Shelf& shelf) { *count = shelf.TableNamed(table).Records().size(); });
}

int32_t __VrkGetFieldCountQEVN(const char* table, uint32_t* count) {
  return Serve({table, count},
               [&](Shelf& shelf) { *count = shelf.TableNamed(table).FieldCount(); });
}

int32_t __VrkGetFieldNameQEVN(const char* table, uint32_t field, char* text, uint32_t size) {
  return ServeText(text, size, {table},
                   [&](Shelf& shelf) { return shelf.TableNamed(table).FieldName(field); });
}

int32_t __VrkGetFieldInfoQEVN(const char* table, uint32_t field, VrkReferenceField* info) {
  return Serve({table, info},
               [&](Shelf& shelf) { *info = shelf.TableNamed(table).FieldInfo(field); });
}

int32_t __VrkGetCountArrayQEVN(const char* table, int32_t code, uint32_t field, uint32_t* count) {
  return Serve({table, count},
               [&](Shelf& shelf) { *count = shelf.TableNamed(table).Values(code, field).size(); });
}

int32_t __VrkGetRubFirstQEVN(const char* table, Schala* codes) {
  return __VrkGetChildRubQEVN(table, VRK_NO_CODE, codes);
}

int32_t __VrkGetChildRubQEVN(const char* table, int32_t code, Schala* codes) {
  return Serve({table, codes}, [&](Shelf& shelf) {
    *codes = shelf.Publish(shelf.TableNamed(table).Children(code));
  });
}

int32_t __VrkGetParentRubKQEVN(const char* table, int32_t code, int32_t* parent) {
  return Serve({table, parent},
               [&](Shelf& shelf) { *parent = shelf.TableNamed(table).Parent(code); });
}

int32_t __VrkGetParentRubNQEVN(const char* table, const char* number, int32_t* parent) {
  return Serve({table, number, parent}, [&](Shelf& shelf) {
    const Table rubrics = shelf.TableNamed(table);
    *parent = rubrics.Parent(rubrics.Find(rubrics.RubricField(), number));
  });
}

int32_t __VrkGetSynhQEVN(const char* table, uint32_t key_field, const char* key, uint32_t field,
                         char* text, uint32_t size, int32_t* code) {
  return ServeText(text, size, {table, key}, [&](Shelf& shelf) {
    const Table records = shelf.TableNamed(table);
    const uint32_t found = records.Find(key_field, key);
    if (code != nullptr) *code = found;
    return AsLines(records.Values(found, field));
  });
}
