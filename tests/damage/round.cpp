/*
 * Takes the engine through one course of calls on a specimen, from opening to closing, and gathers
 * under each noted call's name the bytes that it delivered. The Delivered overloads turn texts,
 * numbers, cards, lists and written files into bytes; Note stores them, rearms the watch and
 * empties the lists that the steps share. The order within a step matters, as later calls use what
 * earlier ones opened, loaded or wrote. Where the plan asks for it, a watch ends the process on a
 * slow call, and wild queries follow whose results are read but not kept.
 */
#include "damage/round.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "damage/questions.h"
#include "engine/link_types.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "query/asking.h"
#include "support/call_limit.h"

namespace vrk::damage {
namespace {

using test::kByDate;
using test::Numbers;
using test::Words;

/// What a call delivers, as bytes. Reading them lets the sanitizer judge the engine's pointers.
std::string Delivered(const char* text) { return text ? text : ""; }
std::string Delivered(uint32_t number) { return number ? std::to_string(number) : ""; }
// Keeps a hash in place of the card's bytes, yet reads them all. The pointer is followed whatever
// the call's code was, so it has to be set before.
std::string Delivered(const VrkCard* card) {
  return std::to_string(std::hash<std::string_view>()(BytesOf(*card)));
}

// Serves the structures with `items` and a count. For vib_sps the plain overload below wins; this
// one would take the bytes of its pointers, not of what they point to.
template <typename List>
requires requires(List list) { list.items; }
std::string Delivered(const List& list) {
  const auto* const bytes = reinterpret_cast<const char*>(list.items);
  return std::string(bytes, bytes + list.count * sizeof *list.items);
}

std::string Delivered(const vib_sps& table) {
  std::string bytes;
  for (uint16_t i = 0; i < table.count; ++i) bytes += BytesOf(*table.items[i]);
  return bytes;
}

/// What the round copies of a specimen's file; nothing for a special file, which the round does
/// not copy, so that only the engine's calls are timed.
std::string ContentToCopy(std::string_view path) {
  constexpr uint64_t kLargestCopy = 1 << 20;
  return ReadWholeFile(path, kLargestCopy).value_or("");
}

/// Ends the process when a call does not return in time, so that a hang fails the test at once
/// and names the call after which it came.
class CallWatch {
 public:
  CallWatch() {
    // The handlers are set before the first limit starts, since the default action of both signals
    // ends the process without naming a call.
    std::signal(SIGALRM, Report);
    std::signal(SIGPROF, Report);
    test::WatchCall(true);
  }
  ~CallWatch() { test::WatchCall(false); }

  void Passed(const std::string& call) {
    call.copy(last_call_, sizeof last_call_ - 1);
    last_call_[std::min(call.size(), sizeof last_call_ - 1)] = '\0';
    // Starts the limit anew, so calls that are not noted share it with the next noted one.
    test::WatchCall(true);
  }

 private:
  // A signal can arrive in the midst of an allocation, so the handler keeps to plain writes from
  // fixed buffers and _exit, with no streams or strings.
  static void Report(int) {
    constexpr char kText[] = "a call did not return in time, after: ";
    static_cast<void>(::write(STDERR_FILENO, kText, sizeof kText - 1));
    static_cast<void>(::write(STDERR_FILENO, last_call_, std::strlen(last_call_)));
    static_cast<void>(::write(STDERR_FILENO, "\n", 1));
    ::_exit(1);
  }

  static inline char last_call_[256] = "the start";
};

/// A file that a call writes. It is removed when it has been looked at.
struct Written {
  // A type of its own, so that Delivered reads the file; a bare name would be taken for the text
  // itself.
  const char* path;
};

std::string Delivered(Written file) {
  const std::string bytes = ReadWholeFile(file.path, kWholeTextLimit).value_or("");
  RemoveFile(file.path);
  return bytes;
}

class Round {
 public:
  Round(const Specimen& specimen, const RoundPlan& plan) : site_(specimen.site()), plan_(plan) {}

  // Callable only on a Round about to go, since the findings are moved out: a Round runs once.
  Findings Run() && {
    if (plan_.watch_calls) watch_.emplace();
    Open();
    ReadCards();
    SearchCards();
    SearchWords();
    SortAndFilter();
    ReadTexts();
    FollowLinks();
    CrossDatabases();
    UseSelections();
    ExpandAbbreviations();
    ReadReferenceBook();
    Render();
    if (plan_.wild) AskWildly(*plan_.wild);
    Note("close", VrkCloseBd());
    return std::move(findings_);
  }

 private:
  /// `answer` is looked at after the call that yields `code`. A call that fails may leave its list
  /// alone, so none is kept for the next.
  template <typename Answer>
  void Note(const std::string& call, Code code, const Answer& answer) {
    EXPECT_NE(code, VRK_NO_MEMORY) << call << " believed a damaged size";
    // Read even after a failure, and before the lists below are emptied, for `answer` may be one
    // of them.
    const std::string delivered = Delivered(answer);
    // Calls of one name append to one finding, as the cards do. A failed call adds nothing, but
    // its name still gets an entry.
    findings_[call] += code == VRK_OK ? delivered : "";
    if (watch_) watch_->Passed(call);
    documents_ = {};
    numbers_ = {};
  }

  // For calls with no result to show: "done" marks success, and a failure adds nothing.
  void Note(const std::string& call, Code code) { Note(call, code, "done"); }

  // Goes by the first database of the specimen, whichever one the round reads.
  bool HasFullText() const { return site_.model().databases[0].options.index_type == 1; }

  void Open() {
    Note("open", site_.Open());
    if (plan_.check) Note("check", VrkCheckBd(site_.main_ini().c_str()));
    Note("count", VrkRecCountAll(&number_), number_);
    VrkDatabaseInfo info{};
    Note("date", VrkGetInfoBdN(plan_.database, &info), info.date);
    Note("last update", VrkGetInfoLastUpdBdN(plan_.database, &info), info.date);
  }

  void ReadCards() {
    const VrkCard* card = nullptr;
    VrkGetAdrRec(&card);
    for (const ENRec document : all_) Note("cards", VrkGetRecBd(document), card);
    Note("a card's head", VrkGetRecBd({plan_.database, -1u}), card);
  }

  void Ask(const Question& question) {
    // A copy, since the search takes a pointer that it may write through, and the questions are
    // shared by all rounds in the process.
    ZAPROS1 query = question.query;
    Note("search for " + question.name,
         VrkSearchBd_AndSort(&query, databases_, nullptr, &documents_, nullptr, 0), documents_);
  }

  void SearchCards() {
    for (const Question& question : CardQuestions()) Ask(question);
    MASKA_IdxRub rubrics[] = {{VRK_AND, VRK_GREATER, "2"}, {}};
    Note("rubrics", VrkSearchIdxRub(rubrics, databases_, nullptr, &documents_, VRK_UNIFIED_RUBRICS),
         documents_);
    const ZAPROS1 practice = {.practice = '0'};
    Note("practice", VrkSearchBd_Actual_PPrakt(&practice, nullptr, &numbers_), numbers_);
    Note("forms", VrkSpsForm(VRK_FORMS, nullptr, &numbers_), numbers_);
    Note("form sources", VrkSpsForm(VRK_FORM_SOURCES, nullptr, &numbers_), numbers_);
  }

  void SearchWords() {
    Note("words", VrkSearchTextBd(Words("*а*").data(), databases_, nullptr, &documents_),
         documents_);
    if (!HasFullText()) return;
    for (const Question& question : TextQuestions()) Ask(question);
    Note("close words",
         VrkSearchTextBd_WComb(Words("оплата труда").data(), databases_, nullptr, &documents_),
         documents_);
    for (const char* field : {"Text", "Code_akt", "Num_pr"}) BrowseDictionary(field);
  }

  void BrowseDictionary(const char* field) {
    Note(Concat("open words of ", field), VrkOpenWd(field, databases_));
    Note(Concat("words of ", field), VrkSearchWd(Words("*").data(), nullptr, &numbers_, field, 0),
         numbers_);
    char buffer[VRK_WORD_SIZE] = {}, *word = buffer;
    Note(Concat("a word of ", field), VrkGetTermNumWd(1, &word), buffer);
    VrkCloseWd(field);
  }

  void SortAndFilter() {
    auto all = test::Documents(all_);
    for (const char* keys : {"D_pr", "Komb_vod", "Ur_s Ur_s_org Sl_priz Reg_num"}) {
      // Both orders are noted under one name, so a finding holds the ascending list followed by
      // the descending one.
      for (const uint16_t order : {VRK_ASCENDING, VRK_DESCENDING}) {
        Note(Concat("sort by ", keys), VrkSortBd(all, &documents_, Words(keys).data(), order),
             documents_);
      }
    }
    Note("in force", VrkSps_Status(VRK_IN_FORCE, all, &documents_), documents_);
    Note("act types", VrkGetVidAkt_Schala(all, &documents_), documents_);
  }

  void ReadText(uint32_t record, uint16_t format, uint16_t flag = 0) {
    // The flag is not in the name: the two readings of the forms, with and without calculation,
    // add to one finding.
    const std::string call =
        Concat("text ", std::to_string(record), " as ", std::to_string(format));
    Note(call, VrkGetText({plan_.database, record}, "text", &format, &flag), Written{"text"});
  }

  void ReadTexts() {
    for (uint32_t record = 1; record <= kActsWithText; ++record) {
      // Odd records are asked for with the lowest bit set as well: 3 % 2 adds 1, 4 % 2 adds 0. The
      // act with forms is read below in its own format.
      if (record != kActWithForms) ReadText(record, VRK_FORMAT_ANY | record % 2);
    }
    ReadText(kXmlAct, VRK_FORMAT_XML | VRK_FORMAT_FOR_READING);
    // No call of its own: this file comes from the reading just above.
    Note("versions", VRK_OK, Written{"a2_dat.txt"});
    ReadText(kActWithForms, VRK_FORMAT_FORM_12);
    ReadText(kActWithForms, VRK_FORMAT_FORM_12, VRK_FLAG_CALCULATION);
  }

  void FollowLinks() {
    NumberList types = {VRK_LINK_AMENDS_IN_BASE};
    for (const auto& link : kLinkTypes) types.push_back(link.code);
    char reg_num[] = "a1", buffer[] = "111111111111111", *flags = buffer, *text = nullptr;
    Note("links",
         VrkGetBackSv_AndSort(Numbers(types), reg_num, databases_, &documents_, kByDate, 0),
         documents_);
    Note("linking acts",
         VrkGetBackSvRN(Numbers({VRK_LINK_AMENDS}), reg_num, Numbers({VRK_DB_COURT}), &text), text);
    Note("kinds of link", VrkGetInfoBackSv(reg_num, &flags, sizeof buffer - 1, databases_), buffer);
    Note("an act by number", VrkGetNumberFromRegNum(reg_num, &documents_, databases_), documents_);
  }

  void CrossDatabases() {
    auto pair = test::Documents({{VRK_DB_ACTS, 1}, {VRK_DB_COURT, 1}, {VRK_DB_COURT, 2}});
    Note("pairs", GetDublNRSud(pair, &documents_), documents_);
    Note("without pairs", DelDublNRForSud(pair, &documents_), documents_);
    Note("to the base", VrkGetNumZap_BDZP(2, &number_), number_);
    Note("from the base", VrkGetNumZap_8To80(2, &number_), number_);
  }

  void UseSelections() {
    const vib_name plain = SelectionAt(kSelection), dk = SelectionAt(kDkList),
                   working = SelectionAt(kWorkingList);
    vib_sps table{};
    char* side = nullptr;
    Note("selections", Vrk_VibGetSps(kSelectionFolder, &table), table);
    Note("selection", Vrk_VibGet_AndSort(&plain, &documents_, kByDate, 0), documents_);
    Note("DK list", Vrk_DKGet(&dk, &documents_, &side, VRK_SIDE_DATES), documents_);
    Delivered(side);
    Note("working list", Vrk_RabGet(&working, &documents_), documents_);

    auto some = test::Documents({{plan_.database, 2}, {plan_.database, 6}});
    vib_name copy = SelectionAt("copy");
    // The put and rename calls work on a copy, not on the specimen's own list.
    test::PutFile(copy.path, ContentToCopy(kSelection));
    Note("add", Vrk_VibPut(&copy, some, VRK_PUT_APPEND_NEW));
    Note("remove", Vrk_VibPut(&copy, some, VRK_PUT_REMOVE));
    Note("rename", Vrk_VibRename(&copy));
    test::PutFile(copy.path, ContentToCopy(kDkList));
    Note("add to a DK list", Vrk_DKPut(&copy, some, VRK_PUT_APPEND_NEW));
    Note("merge", Vrk_DKMerge(copy.path, kDkList));
  }

  void ExpandAbbreviations() {
    const std::string text("НДС и МРОТ"_cp);
    char buffer[2048] = {}, *out = buffer;
    const Code code = LoadDictDataDll();
    GetCanonicalForm("root\\database\\Common\\ldb", VRK_CANONICAL_IN_MEMORY, 1, VRK_RUSSIAN,
                     text.c_str(), &out);
    Note("canonical form", code, buffer);
  }

  void ReadReferenceBook() {
    const std::string book = builder::ReferenceBookPath(site_.root()), part("труд"_cp);
    char text[64] = {};
    int32_t code = 0;
    VrkReferenceField field;
    Note("start books", VrkInitQEVN());
    Note("open book", VrkOpenQEVN(book.c_str()));
    Note("book", VrkGetInfoQEVN(book.c_str(), text, sizeof text), text);
    Note("table", VrkGetTblNameQEVN(book.c_str(), 1, text, sizeof text), text);
    Note("field", VrkGetFieldInfoQEVN("Org_pr", 1, &field));
    Note("codes", VrkGetAllRecQEVN("Org_pr", &numbers_), numbers_);
    Note("names", VrkSearchQEVN("Org_pr", part.c_str(), 0, &numbers_), numbers_);
    Note("other names", VrkGetValNQEVN("Org_pr", 2, 1, text, sizeof text), text);
    Note("top rubrics", VrkGetRubFirstQEVN("Idx_ryb", &numbers_), numbers_);
    Note("rubric", VrkGetSynhQEVN("Idx_ryb", 2, "2.1", 0, text, sizeof text, &code), text);
    // The parent's code replaces the rubric's, so the next call lists the children of the parent
    // of 2.1.
    Note("parent", VrkGetParentRubKQEVN("Idx_ryb", code, &code));
    Note("children", VrkGetChildRubQEVN("Idx_ryb", code, &numbers_), numbers_);
    VrkCloseQEVN(book.c_str());
  }

  void RenderWith(const std::string& call, const char* stylesheet) {
    Note(call, CallXSLTTransform("act.xml", stylesheet, "act.htm", "1251"), Written{"act.htm"});
  }

  void Render() {
    uint16_t format = VRK_FORMAT_XML, flag = 0;
    // act.xml serves both pages and the translation, so it is removed only at the end.
    Note("XML", VrkGetText({plan_.database, kXmlAct}, "act.xml", &format, &flag));
    LoadDynamicDll_forTransform(VRK_TRANSFORM_2);
    RenderWith("page", ContentToCopy(kStylesheet).c_str());

    // Stays null if nothing is handed out, and the transform then gets a null stylesheet. The page
    // is made before the unload, while the stylesheets are still loaded.
    char* decrypted = nullptr;
    GetDecryptXslt(VRK_XSLT_LOAD, std::string(FolderOf(kEncryptedStylesheet)).c_str(), nullptr);
    GetDecryptXslt(VRK_XSLT_GET, FileNameOf(kEncryptedStylesheet).data(), &decrypted);
    RenderWith("page by the encrypted stylesheet", decrypted);
    GetDecryptXslt(VRK_XSLT_UNLOAD, nullptr, nullptr);

    if (plan_.translate) {
      Note("translation", VrkTranslateHTML("act.xml", VRK_TO_BELARUSIAN, VRK_PAGE_XML),
           Written{"act_xsl_trans.htm"});
    }
    RemoveFile("act.xml");
  }

  // The results are read but not noted, and the codes are not looked at. With the watch on, both
  // searches share one limit and would be reported as coming after the last noted call.
  void AskWildly(Dice& dice) {
    auto all = test::Documents(all_);
    const SchalaE* const earlier = dice.OneIn(2) ? nullptr : static_cast<SchalaE*>(all);
    auto databases =
        dice.OneIn(4) ? Numbers({VRK_DB_COURT, plan_.database, VRK_DB_INTERNATIONAL, VRK_DB_BASE})
                      : databases_;
    const uint16_t order = dice.Below(2);
    ZAPROS1 query = WildQuery(dice);
    VrkSearchBd_AndSort(&query, databases, earlier, &documents_, kByDate, order);
    Delivered(documents_);

    query = WildQuery(dice);
    // Of the second queries half go to the classic search, an eighth to the word search and three
    // eighths to one of the strategies.
    if (dice.OneIn(2)) {
      VrkSearchBd_Classic(&query, databases, earlier, &documents_);
    } else if (dice.OneIn(4)) {
      VrkSearchTextBd_WComb(query.Text.entries, databases, earlier, &documents_);
    } else {
      const auto strategy = dice.OneOf({VrkSearchBd_Sort_SearchStr, VrkSearchBd_Sort_SearchStr_New,
                                        VrkSearchBd_Sort_SearchStrTxt, VrkSearchBd_Sort_NumPr,
                                        VrkSearchBd_Sort_NumPr_GOOD});
      strategy(&query, databases, earlier, &documents_, kByDate, &order, dice.OneIn(2));
    }
    Delivered(documents_);
  }

  // Lists every act of the plan's database, with records counted from 1: three acts give 1, 2 and
  // 3. That database has to be in the model.
  DocumentList AllDocuments() const {
    const auto& databases = site_.model().databases;
    const auto searched = std::ranges::find(databases, plan_.database, &builder::Database::number);
    DocumentList documents;
    for (uint32_t record = 1; record <= searched->acts.size(); ++record) {
      documents.push_back({plan_.database, record});
    }
    return documents;
  }

  const test::Installation& site_;
  const RoundPlan plan_;
  // Members are initialised in the order they stand in, so the site and the plan must come before
  // this one and `databases_`.
  const DocumentList all_ = AllDocuments();
  test::HostList<Schala, NumberList> databases_{{plan_.database}};
  Findings findings_;
  std::optional<CallWatch> watch_;

  SchalaE documents_{};
  Schala numbers_{};
  // Note does not reset it, but the answer of a failed call is dropped, so a failure never stores
  // an earlier number.
  uint32_t number_ = 0;
};

}  // namespace

Findings RunRound(const Specimen& specimen, const RoundPlan& plan) {
  return Round(specimen, plan).Run();
}

}  // namespace vrk::damage
