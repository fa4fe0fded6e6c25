// The objects behind the library's interfaces for reading.
#pragma once

#include <memory>

#include "companions/sssind40/connection.h"

namespace vrk::sssind {

x_IUnknownHandler<ITextIndex> MakeTextIndex(std::shared_ptr<Connection> connection);

}  // namespace vrk::sssind
