#include "api/library.h"

namespace vrk {

Library& TheLibrary() {
  static Library& library = *new Library;
  return library;
}

}  // namespace vrk
