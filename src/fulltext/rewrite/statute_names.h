// The names of state bodies under which users ask for their statutes. The rewrite rules and the
// recogniser of titles both read them, so each name is written once, here.
#pragma once

#include <string_view>

#include "platform/cp1251.h"

namespace vrk::statutes {

/// The national bank in one word, as a statute's title says "устав нацбанка".
inline constexpr std::string_view kNationalBank[] = {"нацбанка"_cp, "нацбанк"_cp};

/// The national bank in full, as a statute's title has it.
inline constexpr std::string_view kNationalBankInFull[] = {"национального банка"_cp};

/// What comes before a body's name in the title of its statute.
inline constexpr std::string_view kStatute = "устав "_cp;

/// The ministry of architecture and construction, as the titles of its statutes name it.
inline constexpr std::string_view kArchitectureMinistry[] = {"минархитектуры"_cp,
                                                             "минстройархитектуры"_cp};

}  // namespace vrk::statutes
