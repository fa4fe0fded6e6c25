// Memory that a program freed, given back to the system.
#pragma once

namespace vrk {

/// Gives back to the system the memory freed but kept by the allocator. Each thread that allocated
/// much has an arena of its own, whose freed memory serves only the threads of that arena; after
/// threads that worked side by side, it would stay taken while other threads need more.
void ReturnFreedMemory();

}  // namespace vrk
