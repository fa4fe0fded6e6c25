// The programs that a text goes through, in their order, from each language.
#pragma once

#include <vector>

#include "companions/language/language.h"
#include "companions/language/pipeline.h"

namespace vrk::language {

/// The stages of the pair's own pipeline and our two corrections. Its tagger, which crashes on
/// Russian, is left out: the constraint grammar picks the reading alone. With "-z" a zero byte ends
/// a segment in every stage.
std::vector<Stage> Stages(Language from);

}  // namespace vrk::language
