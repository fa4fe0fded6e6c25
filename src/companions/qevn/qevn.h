// The entries of the reference-book library, which the engine imports.
//
// An entry has the type and the contract of the engine's function that bears its name without the
// two underscores; see vrk_bd.h.
#pragma once

#include "platform/module.h"
#include "vrk_bd.h"

/// Starts the library for a VrkReferenceBookType. Books that are open stay open.
VRK_COMPANION_API int32_t __VrkInitQEVN(int32_t type);

/// Closes every book. The library can be started again.
VRK_COMPANION_API int32_t __EndQev();

VRK_COMPANION_API decltype(VrkOpenQEVN) __VrkOpenQEVN;
VRK_COMPANION_API decltype(VrkCloseQEVN) __VrkCloseQEVN;
VRK_COMPANION_API decltype(VrkGetKolTblInQEVN) __VrkGetKolTblInQEVN;
VRK_COMPANION_API decltype(VrkGetVersiQEVN) __VrkGetVersiQEVN;
VRK_COMPANION_API decltype(VrkGetInfoQEVN) __VrkGetInfoQEVN;
VRK_COMPANION_API decltype(VrkGetTblAliasQEVN) __VrkGetTblAliasQEVN;
VRK_COMPANION_API decltype(VrkGetTblNameQEVN) __VrkGetTblNameQEVN;
VRK_COMPANION_API decltype(VrkGetAllRecQEVN) __VrkGetAllRecQEVN;
VRK_COMPANION_API decltype(VrkSearchQEVN) __VrkSearchQEVN;
VRK_COMPANION_API decltype(VrkSearchQEVNCount) __VrkSearchQEVNCount;
VRK_COMPANION_API decltype(VrkGetValueQEVN) __VrkGetValueQEVN;
VRK_COMPANION_API decltype(VrkGetValNQEVN) __VrkGetValNQEVN;
VRK_COMPANION_API decltype(VrkGetTblCountQEVN) __VrkGetTblCountQEVN;
VRK_COMPANION_API decltype(VrkGetFieldCountQEVN) __VrkGetFieldCountQEVN;
VRK_COMPANION_API decltype(VrkGetFieldNameQEVN) __VrkGetFieldNameQEVN;
VRK_COMPANION_API decltype(VrkGetFieldInfoQEVN) __VrkGetFieldInfoQEVN;
VRK_COMPANION_API decltype(VrkGetCountArrayQEVN) __VrkGetCountArrayQEVN;
VRK_COMPANION_API decltype(VrkGetRubFirstQEVN) __VrkGetRubFirstQEVN;
VRK_COMPANION_API decltype(VrkGetChildRubQEVN) __VrkGetChildRubQEVN;
VRK_COMPANION_API decltype(VrkGetParentRubKQEVN) __VrkGetParentRubKQEVN;
VRK_COMPANION_API decltype(VrkGetParentRubNQEVN) __VrkGetParentRubNQEVN;
VRK_COMPANION_API decltype(VrkGetSynhQEVN) __VrkGetSynhQEVN;
