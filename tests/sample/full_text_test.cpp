// The full-text files that the builder writes.
#include "engine/field_index.h"
#include "support/installation.h"
#include "support/text_indexes.h"

namespace vrk::test {
namespace {

TEST(FullTextFiles, EveryNameHoldsItsField) {
  builder::Database database =
      Db(3, {"Code_akt: title | Num_pr: 12 | Num_pr: 34 || body", "Num_pr: 12 34", "Num_pr: 5"},
         {.additional_text_index = true, .name = "longname"});
  database.acts[1].additional_text = "extra";
  database.acts[2].attachments[".xml"] =
      "<doc kind='title'><p><b>b</b>ody&#32;one<br/>two</p><p>three</p></doc>";
  const Installation site{database};
  const std::string base = site.Paths(3).base;
  const auto hits = [&](const std::string& name, std::string_view query) {
    const TextIndex index = OpenLocalTextIndex(name, 1);
    return index ? Hits(index, query) : std::nullopt;
  };
  for (const auto& name : {TextIndexName(base, "tcf"), TextIndexName(base, "t00"), base + ".t00"}) {
    EXPECT_EQ(hits(name, "body|title|extra"), (Ids{1, 3})) << name;
    EXPECT_EQ(hits(name, "body one two three $0+"), Ids{3}) << name;
    EXPECT_EQ(hits(name, "doc|p|title"), Ids{}) << name;
  }
  EXPECT_EQ(hits(TextIndexName(base, "tcfdop"), "*"), Ids{2});
  EXPECT_EQ(hits(TextIndexName(base, "6cf"), "title"), Ids{1});
  EXPECT_EQ(hits(TextIndexName(base, "id6"), "title"), Ids{1});
  EXPECT_EQ(hits(TextIndexName(base, "id8"), "12 34"), (Ids{1, 2}));
  EXPECT_EQ(hits(TextIndexName(base, "id8"), "12 34 $999"), Ids{2});
}

TEST(FullTextFiles, AWindowIncrementReachesTheSearch) {
  const Installation site(
      builder::Installation{.databases = {Db(0, {"Num_pr: 1 || Налоговые и таможенные сборы"})},
                            .settings = {{"WINDOW_INCREMENTS", {{std::string("Сбор"_cp), "1"}}}}});
  ASSERT_EQ(site.Open(), VRK_OK);
  ZAPROS1 query{};
  FillWords(query.Text, "налоговым сбором");
  query.Text.window = 0;
  uint32_t number = 0;
  const Schala databases = {1, &number};
  SchalaE found;
  ASSERT_EQ(VrkSearchBd_Classic(&query, &databases, nullptr, &found), VRK_OK);
  EXPECT_EQ(+found.count, 1u);
}

}  // namespace
}  // namespace vrk::test
