#include "documents/texts/retrieval.h"

#include <functional>
#include <future>

#include "documents/staged_file.h"
#include "documents/texts/dated_versions.h"
#include "documents/texts/hidden_text.h"
#include "documents/texts/stored_texts.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// A list of versions takes a few lines; this leaves room for tens of thousands of them.
constexpr size_t kVersionListLimit = 16 << 20;

Code CodeOf(Delivery failure) {
  return failure == Delivery::kSourceFailed ? VRK_NO_TEXT : VRK_TEXT_NOT_WRITTEN;
}

/// One request, served from the document whose card its database has just read.
class Retrieval {
 public:
  Retrieval(const Engine& engine, const Db_NPA& database, const TextRequest& request)
      : request_(request),
        card_(database.card()),
        marks_(MarksOf(card_)),
        store_(database, engine.main_ini, engine.cancel) {}

  Code GetTextPlain() const {
    const std::optional<VrkTextFormat> format = StoredFormat(marks_, TextKind::kPlain);
    if (!format) return VRK_NO_TEXT;
    const bool may_hide = format == VRK_FORMAT_PLAIN;
    bool has_hidden_text = false;
    const auto text = [&](const ByteSink& file) {
      const ByteSink sink = may_hide && ForReading() ? StripHiddenText(file) : file;
      return store_.Source(TextEntry::kText)([&](std::string_view block) {
        has_hidden_text = has_hidden_text || (may_hide && HasHiddenText(block));
        return sink(block);
      });
    };
    if (const Delivery delivery = Deliver(text, request_.target); delivery != Delivery::kDone) {
      return CodeOf(delivery);
    }
    request_.flag = has_hidden_text ? VRK_FLAG_ALTERED : 0;
    return AnswerFormat(TextKind::kPlain, *format, request_.format);
  }

  Code GetTextDated() const {
    const std::optional<std::string> list =
        AsksForDatedText() ? CurrentVersionList() : std::nullopt;
    if (!list) return VRK_NO_TEXT;
    StagedFile text(request_.target);
    if (const Delivery delivery = text.Fill(store_.Source(TextEntry::kDatedText));
        delivery != Delivery::kDone) {
      return CodeOf(delivery);
    }
    const std::string list_name = Concat(FileNameOf(CopyRegNum(card_)), "_dat.txt");
    const std::string list_path = JoinPath(FolderOf(request_.target), list_name);
    if (Deliver(SourceOf(*list), list_path) != Delivery::kDone || !text.Commit()) {
      return VRK_TEXT_NOT_WRITTEN;
    }
    request_.format = VRK_FORMAT_XML;
    request_.flag = VRK_FLAG_ALTERED;
    return VRK_OK;
  }

  Code GetTextBin() const { return GetTextForm(TextKind::kBinary, TextEntry::kBinaryForm); }
  Code GetTextCalc() const {
    return GetTextForm(TextKind::kCalculation, TextEntry::kCalculationForm);
  }

 private:
  bool ForReading() const { return request_.format & VRK_FORMAT_FOR_READING; }

  bool AsksForDatedText() const {
    const uint16_t asked = AskedFormat(request_.format);
    return ForReading() && (asked == VRK_FORMAT_ANY || asked == VRK_FORMAT_XML);
  }

  /// The list of versions, provided that the stored dated text is the one that is valid today.
  std::optional<std::string> CurrentVersionList() const {
    if (marks_.dated != FormatMarks::kDated || marks_.text != FormatMarks::kDated)
      return std::nullopt;
    std::string list;
    const auto append = [&list](std::string_view block) {
      if (block.size() > kVersionListLimit - list.size()) return false;
      list += block;
      return true;
    };
    if (!store_.Source(TextEntry::kVersionList)(append)) return std::nullopt;
    const std::optional<std::string> version = GetTextVersionToday(list, Today());
    const std::string_view stored_date = FieldText(card_.D_updT[kDatedTextUpdate]);
    return version && IsVersionOf(*version, stored_date) ? std::optional(list) : std::nullopt;
  }

  Code GetTextForm(TextKind kind, TextEntry entry) const {
    const std::optional<VrkTextFormat> format = StoredFormat(marks_, kind);
    if (!format) return VRK_NO_TEXT;
    const Delivery delivery = Deliver(store_.Source(entry), request_.target);
    return delivery == Delivery::kDone ? AnswerFormat(kind, *format, request_.format)
                                       : CodeOf(delivery);
  }

  const TextRequest& request_;
  const VrkCard& card_;
  FormatMarks marks_;
  StoredTexts store_;
};

/// Selects the document's database, clears the flag word, reads the card and runs `serve`. A text
/// that did not arrive because StopP came while it was unpacked answers VRK_CANCELLED.
template <typename Serve>
Code Retrieve(Engine& engine, const TextRequest& request, Serve serve) {
  Db_NPA* const database = engine.databases.Select(request.document.database);
  if (database == nullptr) return VRK_NOT_OPEN;
  request.flag = 0;
  if (database->GetRec(request.document.record) != VRK_OK) return VRK_NO_TEXT;
  engine.cancel.Clear();
  const Code code = std::invoke(serve, Retrieval(engine, *database, request));
  return code == VRK_NO_TEXT && engine.cancel.IsSet() ? VRK_CANCELLED : code;
}

}  // namespace

Code GetStoredText(Engine& engine, const TextRequest& request) {
  return Retrieve(engine, request, &Retrieval::GetTextPlain);
}

Code GetCurrentText(Engine& engine, const TextRequest& request) {
  request.flag = 0;
  return Retrieve(engine, request, [](const Retrieval& retrieval) {
    const Code code = retrieval.GetTextDated();
    return code == VRK_NO_TEXT ? retrieval.GetTextPlain() : code;
  });
}

Code GetForm(Engine& engine, const TextRequest& request) {
  const bool calculation = request.flag == VRK_FLAG_CALCULATION;
  return Retrieve(engine, request, calculation ? &Retrieval::GetTextCalc : &Retrieval::GetTextBin);
}

Code GetFormat(Engine& engine, ENRec document, TextKind kind, uint16_t& format_word) {
  Db_NPA* const database = engine.databases.Select(document.database);
  if (database == nullptr) return VRK_NOT_OPEN;
  if (database->GetRec(document.record) != VRK_OK) return VRK_NO_TEXT;
  const FormatMarks marks = MarksOf(database->card());
  const std::optional<VrkTextFormat> format = StoredFormat(marks, kind);
  if (marks.valid != FormatMarks::kValid || !format) return VRK_NO_TEXT;
  return AnswerFormat(kind, *format, format_word);
}

// VrkGetText has always fetched on a worker thread of its own, and keeps it; the caller waits for
// it, so nothing runs beside the caller.
Code TMyThread::Run() { return std::async(std::launch::async, &TMyThread::Execute, this).get(); }

Code TMyThread::Execute() {
  const bool asks_for_form = AskedFormat(request_.format) >= kLowestFormFormat;
  return asks_for_form ? GetForm(engine_, request_) : GetCurrentText(engine_, request_);
}

}  // namespace vrk
