// All the state behind the exported functions.
#pragma once

#include "documents/rendering/renderer.h"
#include "engine/engine.h"
#include "fulltext/full_text.h"
#include "fulltext/ipklotunit.h"
#include "query/canonictext.h"
#include "query/forms_recogniser.h"
#include "query/free_text.h"
#include "search/back_references/back_references.h"
#include "search/search.h"
#include "search/selections/selections.h"

namespace vrk {

/// One owner for each layer's state, the lower layers first.
struct Library {
  Engine engine;
  LanguageLibraries languages;
  FullText full_text{engine, languages};
  CanonicText canonic_text;
  FormsRecogniser forms_recogniser;
  Search search{engine, full_text};
  Selections selections{engine};
  BackReferences back_references{engine};
  FreeText free_text{search, canonic_text, forms_recogniser};
  Renderer renderer{engine, languages};
};

/// The process's one instance. It is never destroyed, so a host may still call in while it exits.
Library& TheLibrary();

}  // namespace vrk
