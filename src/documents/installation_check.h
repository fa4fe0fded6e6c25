// Whether the databases of an installation hold what their headers say.
#pragma once

#include "engine/card_buffer.h"
#include "engine/result.h"
#include "platform/ini_file.h"

namespace vrk {

/// The code of the last fault found, as VrkCheckBd answers it. No card is read into `cards`.
Code CheckInstallation(const TIniFile& main_ini, CardBuffer& cards);

}  // namespace vrk
