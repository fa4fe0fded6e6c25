// The interface of the full-text library, SSSIND40.so. docs/full-text.md gives the query language.
//
// Texts and paths are in code page 1251. No exception leaves the library. An index, and whatever
// came from it, serves one thread at a time; a request or a result keeps its index alive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "companions/sssind40/unknown.h"
#include "platform/module.h"

namespace vrk {

/// The base of every interface of the library.
class Iind40CppInterface : public x_IUnknownA {};

/// The caller's say in a long operation.
class IPercentOutputCpp : public Iind40CppInterface {
 public:
  /// Called again and again while the library works. Answers true to stop it.
  virtual bool Progress(int32_t percent) = 0;
};

enum class TextStatus {
  kOk,       ///< also when nothing was found
  kStopped,  ///< the progress object asked for it
  kFailed,   ///< the index is damaged or out of reach
};

/// The outcome of an operation. It holds an object exactly when the status is kOk.
template <typename T>
struct TextAnswer {
  TextStatus status = TextStatus::kFailed;
  x_IUnknownHandler<T> object;
};

/// Words of an index as its texts write them, normalised and in lower case, each once.
class IVirtualArray : public Iind40CppInterface {
 public:
  virtual size_t Count() const = 0;

  /// Valid as long as the array lives; `i` is below Count().
  virtual std::string_view Word(size_t i) const = 0;
};

/// The documents that a request found, in ascending order. A `hit` is below HitCount().
class ITextSearchResult : public Iind40CppInterface {
 public:
  virtual size_t HitCount() const = 0;

  /// The number under which the document was indexed.
  virtual uint32_t DocumentId(size_t hit) const = 0;

  /// Writes where the request's words stand in the document, ascending and counted from 1, as far
  /// as there is room. Answers how many it wrote; nothing when the index failed.
  virtual std::optional<size_t> Positions(size_t hit, std::span<uint32_t> positions) = 0;
};

/// A query text that was read for one index.
class IPreparedTextRequest : public Iind40CppInterface {
 public:
  /// Whether MatchingWords answers in dictionary order. At first it answers in the index's own.
  virtual void SetSortWords(bool sort) = 0;

  /// The words that match the request's first term.
  virtual TextAnswer<IVirtualArray> MatchingWords() = 0;

  /// `progress` may be null.
  virtual TextAnswer<ITextSearchResult> Search(IPercentOutputCpp* progress) = 0;
};

/// An open index, local or remote.
class ITextIndex : public Iind40CppInterface {
 public:
  /// Every text is a query; one without a word to look for finds nothing. `progress` may be null.
  virtual TextAnswer<IPreparedTextRequest> Prepare(std::string_view query,
                                                   IPercentOutputCpp* progress) = 0;

  /// Every word of the index, in dictionary order.
  virtual TextAnswer<IVirtualArray> AllWords() = 0;
};

/// Starts the library, which needs nothing from the `folder` of the installation but that it
/// exists.
VRK_COMPANION_API bool tsInitialize(const char* folder);

/// Says what words are made of: `characters`, and place by place their normalised and their
/// lower-case forms. The `joiners` tie such runs into one word. False when the lengths differ.
VRK_COMPANION_API bool tsSetDefaultCharSet(const char* characters, const char* normalised,
                                           const char* lower, const char* joiners);

/// The parameter of tsSetDefaultIndexParam whose value lists the stop words, each followed by ";".
inline constexpr int32_t kStopWordsParam = 1;

/// The parameter whose value, in decimal milliseconds, is how long the servers' indexes opened from
/// then on wait for a connection and for each answer: 1 to 600000, 1000 at first.
inline constexpr int32_t kServerWaitParam = 2;

/// False for an unknown parameter.
VRK_COMPANION_API bool tsSetDefaultIndexParam(int32_t param, const char* value);

/// Opens the index in the files `name`.ti0, .ti1 and .ti2 and stores it, with one reference, in
/// `out`. False when there is none. An index that is there but damaged does open, and each of its
/// operations fails. Every `mode` and `flag` opens alike, for reading.
VRK_COMPANION_API bool tsOpenIndex(const char* name, int32_t mode, ITextIndex** out, uint8_t flag);

/// As tsOpenIndex, for the index `name` of a server. Answers whether the server answered: true
/// also when it has no such index, and `out` is then left empty. A server that is down, or keeps
/// the library waiting longer than the wait of kServerWaitParam, does not answer.
VRK_COMPANION_API bool tsOpenRemoteIndex(const char* ip, int32_t port, const char* name,
                                         ITextIndex** out);

}  // namespace vrk
