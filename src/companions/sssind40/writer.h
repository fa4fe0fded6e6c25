// The object behind the library's interface for writing.
#pragma once

#include <memory>

#include "companions/sssind40/alphabet.h"
#include "companions/sssind40/writing.h"

namespace vrk::sssind {

x_IUnknownHandler<ITextIndexWriter> MakeWriter(std::shared_ptr<const Alphabet> alphabet);

}  // namespace vrk::sssind
