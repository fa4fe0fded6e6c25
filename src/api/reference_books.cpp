// The reference books, which QEVN_DLL serves. The engine only passes the calls on.
#include "api/boundary.h"
#include "companions/qevn/qevn.h"

using namespace vrk;

int32_t VrkInitQEVN() {
  return Guard({}, [](Library& library) {
    const int32_t type = library.engine.reference_book_type;
    const bool known = type == VRK_BOOKS_ON_DISK || type == VRK_BOOKS_IN_MEMORY;
    return known && __VrkInitQEVN(type) == VRK_OK ? VRK_OK : VRK_BOOKS_NOT_STARTED;
  });
}

int32_t VrkOpenQEVN(const char* book) { return __VrkOpenQEVN(book); }

int32_t VrkCloseQEVN(const char* book) { return __VrkCloseQEVN(book); }

int32_t VrkGetKolTblInQEVN(const char* book, uint32_t* count) {
  return __VrkGetKolTblInQEVN(book, count);
}

int32_t VrkGetVersiQEVN(const char* book, uint32_t* version) {
  return __VrkGetVersiQEVN(book, version);
}

int32_t VrkGetInfoQEVN(const char* book, char* text, uint32_t size) {
  return __VrkGetInfoQEVN(book, text, size);
}

int32_t VrkGetTblNameQEVN(const char* book, uint32_t index, char* text, uint32_t size) {
  return __VrkGetTblNameQEVN(book, index, text, size);
}

int32_t VrkGetTblAliasQEVN(const char* book, uint32_t index, char* text, uint32_t size) {
  return __VrkGetTblAliasQEVN(book, index, text, size);
}

int32_t VrkGetTblCountQEVN(const char* table, uint32_t* count) {
  return __VrkGetTblCountQEVN(table, count);
}

int32_t VrkGetAllRecQEVN(const char* table, Schala* codes) {
  return __VrkGetAllRecQEVN(table, codes);
}

int32_t VrkGetFieldCountQEVN(const char* table, uint32_t* count) {
  return __VrkGetFieldCountQEVN(table, count);
}

int32_t VrkGetFieldNameQEVN(const char* table, uint32_t field, char* text, uint32_t size) {
  return __VrkGetFieldNameQEVN(table, field, text, size);
}

int32_t VrkGetFieldInfoQEVN(const char* table, uint32_t field, VrkReferenceField* info) {
  return __VrkGetFieldInfoQEVN(table, field, info);
}

int32_t VrkSearchQEVN(const char* table, const char* part, uint16_t field, Schala* codes) {
  return __VrkSearchQEVN(table, part, field, codes);
}

int32_t VrkSearchQEVNCount(const char* table, const char* part, uint16_t field, uint32_t* count) {
  return __VrkSearchQEVNCount(table, part, field, count);
}

int32_t VrkGetValueQEVN(const char* table, int32_t code, char* text, uint32_t size) {
  return code == VRK_NO_CODE ? VRK_FAILED : __VrkGetValueQEVN(table, code, text, size);
}

int32_t VrkGetValNQEVN(const char* table, int32_t code, uint32_t field, char* text, uint32_t size) {
  return __VrkGetValNQEVN(table, code, field, text, size);
}

int32_t VrkGetCountArrayQEVN(const char* table, int32_t code, uint32_t field, uint32_t* count) {
  return __VrkGetCountArrayQEVN(table, code, field, count);
}

int32_t VrkGetRubFirstQEVN(const char* table, Schala* codes) {
  return __VrkGetRubFirstQEVN(table, codes);
}

int32_t VrkGetChildRubQEVN(const char* table, int32_t code, Schala* codes) {
  return __VrkGetChildRubQEVN(table, code, codes);
}

int32_t VrkGetParentRubKQEVN(const char* table, int32_t code, int32_t* parent) {
  return __VrkGetParentRubKQEVN(table, code, parent);
}

int32_t VrkGetParentRubNQEVN(const char* table, const char* number, int32_t* parent) {
  return __VrkGetParentRubNQEVN(table, number, parent);
}

int32_t VrkGetSynhQEVN(const char* table, uint32_t key_field, const char* key, uint32_t field,
                       char* text, uint32_t size, int32_t* code) {
  return __VrkGetSynhQEVN(table, key_field, key, field, text, size, code);
}
