// Parsing of XML that may come from anywhere.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string_view>

namespace vrk::datetext {

template <auto kFree>
struct FreeWith {
  void operator()(auto* object) const { kFree(object); }
};

/// An object of a C library with the function that frees it.
template <typename T, auto kFree>
using Owned = std::unique_ptr<T, FreeWith<kFree>>;

using XmlDocument = Owned<xmlDoc, xmlFreeDoc>;

/// Null unless the text is well-formed. Entities that it defines itself are expanded; external
/// entities and document types are never read.
XmlDocument ParseXml(std::string_view text);

}  // namespace vrk::datetext
