// The full-text files that the builder writes.
#include <sys/stat.h>

#include <set>

#include "engine/field_index.h"
#include "platform/path.h"
#include "support/installation.h"
#include "support/text_indexes.h"

namespace vrk::test {
namespace {

// The acts keep their words in different places: act 1 in its card and text, act 2 in its
// additional text, act 3 in an XML attachment. Each index must return just the acts whose words
// belong to it.
TEST(FullTextFiles, EveryNameHoldsItsField) {
  builder::Database database =
      Db(3, {"Code_akt: title | Num_pr: 12 | Num_pr: 34 || body", "Num_pr: 12 34", "Num_pr: 5"},
         {.additional_text_index = true, .name = "longname"});
  database.acts[1].additional_text = "extra";
  // The inline tag must not split a word, while the entity and the line break must: the first
  // paragraph reads "body one two".
  database.acts[2].attachments[".xml"] =
      "<doc kind='title'><p><b>b</b>ody&#32;one<br/>two</p><p>three</p></doc>";
  const Installation site{database};
  const std::string base = site.Paths(3).base;
  // An index that does not open gives nullopt, which differs from an empty list, so a missing file
  // cannot pass for a search without hits.
  const auto hits = [&](const std::string& name, std::string_view query) {
    const TextIndex index = OpenLocalTextIndex(name, 1);
    return index ? Hits(index, query) : std::nullopt;
  };
  for (const auto& name : {TextIndexName(base, "tcf"), TextIndexName(base, "t00"), base + ".t00"}) {
    EXPECT_EQ(hits(name, "body|title|extra"), (Ids{1, 3})) << name;
    EXPECT_EQ(hits(name, "body one two three $0+"), Ids{3}) << name;
    // Tag names, the attribute value and the title from the card of act 1 are not words of the
    // text.
    EXPECT_EQ(hits(name, "doc|p|title"), Ids{}) << name;
  }
  EXPECT_EQ(hits(TextIndexName(base, "tcfdop"), "*"), Ids{2});
  EXPECT_EQ(hits(TextIndexName(base, "6cf"), "title"), Ids{1});
  EXPECT_EQ(hits(TextIndexName(base, "id6"), "title"), Ids{1});
  EXPECT_EQ(hits(TextIndexName(base, "id8"), "12 34"), (Ids{1, 2}));
  // Act 1 gives 12 and 34 as two values of Num_pr, act 2 as one. With $999 only the act with both
  // in one value remains.
  EXPECT_EQ(hits(TextIndexName(base, "id8"), "12 34 $999"), Ids{2});
}

TEST(FullTextFiles, TheNamesOfAnIndexShareItsFiles) {
  Installation site{Db(0, {"Code_akt: title || body"})};
  const std::string base = site.Paths(0).base;
  // The distinct files under the names, each of which has all of them.
  const auto inodes = [&](const std::vector<std::string>& names) {
    std::set<ino_t> files;
    for (const std::string& name : names) {
      for (const std::string_view extension : kTextIndexExtensions) {
        struct stat file {};
        EXPECT_EQ(::stat(NativePath(Concat(name, extension)).c_str(), &file), 0) << name;
        EXPECT_EQ(file.st_nlink, names.size()) << name;
        files.insert(file.st_ino);
      }
    }
    return files.size();
  };
  const std::vector<std::string> text = {TextIndexName(base, "tcf"), TextIndexName(base, "t00"),
                                         base + ".t00"};
  const std::vector<std::string> title = {TextIndexName(base, "6cf"), TextIndexName(base, "id6")};
  EXPECT_EQ(inodes(text), std::size(kTextIndexExtensions));
  EXPECT_EQ(inodes(title), std::size(kTextIndexExtensions));

  // Written again over the old files, every name holds the new index.
  builder::Installation changed = site.model();
  changed.databases[0].acts[0].text = "other";
  builder::WriteInstallation(std::move(changed), site.root());
  // A name still tied to an old file would add an inode here, and the searches below check the
  // contents under each name.
  EXPECT_EQ(inodes(text), std::size(kTextIndexExtensions));
  for (const std::string& name : text) {
    const TextIndex index = OpenLocalTextIndex(name, 1);
    ASSERT_TRUE(index) << name;
    EXPECT_EQ(Hits(index, "other"), Ids{1}) << name;
    EXPECT_EQ(Hits(index, "body"), Ids{}) << name;
  }
}

TEST(FullTextFiles, AWindowIncrementReachesTheSearch) {
  const Installation site(
      builder::Installation{.databases = {Db(0, {"Num_pr: 1 || Налоговые и таможенные сборы"})},
                            .settings = {{"WINDOW_INCREMENTS", {{std::string("Сбор"_cp), "1"}}}}});
  ASSERT_EQ(site.Open(), VRK_OK);
  ZAPROS1 query{};
  FillWords(query.Text, "налоговым сбором");
  // The query asks for window 0 though two words stand between the sought ones in the act. The
  // setting for "Сбор" must reach the search for the act to be found.
  query.Text.window = 0;
  uint32_t number = 0;
  const Schala databases = {1, &number};
  SchalaE found;
  ASSERT_EQ(VrkSearchBd_Classic(&query, &databases, nullptr, &found), VRK_OK);
  EXPECT_EQ(+found.count, 1u);
}

}  // namespace
}  // namespace vrk::test
