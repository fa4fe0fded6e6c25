/*
 * Has glibc trim its arenas, keeping no spare room at the heap's top.
 */
#include "platform/freed_memory.h"

#include <malloc.h>

namespace vrk {

void ReturnFreedMemory() { malloc_trim(0); }

}  // namespace vrk
