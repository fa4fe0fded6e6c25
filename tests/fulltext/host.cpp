/*
 * Builds small databases for the full-text tests, puts queries to the engine through its C
 * interface and reruns a test under another program name. A search passes from words to a query,
 * then through Ask, which returns the code with the documents, to Records, which expects success
 * and keeps the record numbers. Tests that expect a failure therefore call Ask or the engine
 * directly. RerunAs stands apart: it starts a second process for the current test alone and judges
 * it by its output.
 */
#include "fulltext/host.h"

#include <filesystem>

#include "engine/field_index.h"
#include "platform/file_system.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/program.h"

namespace vrk::test {

builder::Database TextDb(uint16_t number, const std::vector<std::string>& texts) {
  std::vector<std::string> acts;
  for (const std::string& text : texts) acts.push_back("Vid_akt: 1 || " + text);
  return Db(number, acts, {.index_type = 1});
}

ZAPROS1 TextQuery(VrkTextBlock ZAPROS1::*block, std::string_view words, int32_t window) {
  ZAPROS1 query{};
  FillWords(query.*block, words);
  (query.*block).window = window;
  return query;
}

// The query is taken by value because the engine wants a pointer to one it may change; the
// caller's stays as it was.
Result<DocumentList> Ask(ZAPROS1 query, const NumberList& databases) {
  SchalaE hits;
  const Code code = VrkSearchBd_Classic(&query, Numbers(databases), nullptr, &hits);
  return {code, ToVector(hits)};
}

NumberList Records(const ZAPROS1& query) {
  const auto [code, documents] = Ask(query);
  EXPECT_EQ(code, VRK_OK);
  NumberList records;
  for (const ENRec document : documents) records.push_back(+document.record);
  return records;
}

NumberList InText(std::string_view words, int32_t window) {
  return Records(TextQuery(&ZAPROS1::Text, words, window));
}

std::string IndexFile(const Installation& site, uint16_t database, std::string_view suffix) {
  return TextIndexName(site.Paths(database).base, suffix) + ".ti0";
}

bool RerunAs(std::string_view program_name, Languages languages) {
  if (HostProgramName() == program_name) return false;

  namespace fs = std::filesystem;
  // The relative names below, of the program, the links and the report, belong to this folder, so
  // it must exist before the copying starts and outlive the run.
  const ScratchFolder folder;
  const fs::path program = NativePath(GetProgramPath());
  fs::copy_file(program, program_name);
  for (const fs::directory_entry& entry : fs::directory_iterator(program.parent_path())) {
    const fs::path& file = entry.path();
    if (file.extension() == ".so") fs::create_symlink(file, file.filename());
  }
  if (languages == Languages::kMissing) {
    // Removing a symbolic link leaves its target alone, so the real libraries beside the original
    // program stay for the other tests.
    for (const char* library : {"RQTrans.so", "LangDetector.so"}) fs::remove(library);
  }

  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const auto output =
      RunProgram({fs::absolute(program_name),
                  Concat("--gtest_filter=", test.test_suite_name(), ".", test.name()),
                  "--gtest_output=xml:report.xml"});
  // Asking for exactly one passed test also catches a filter that matched nothing and a test that
  // was skipped. On failure the child's report is shown.
  EXPECT_THAT(output.value_or(""), testing::HasSubstr("[  PASSED  ] 1 test"))
      << ReadWholeFile("report.xml", kWholeTextLimit).value_or("no report");
  return true;
}

}  // namespace vrk::test
