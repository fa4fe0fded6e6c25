// The implode format, against StormLib's coder, and component libraries laid out by hand.
#include <gmock/gmock.h>

#include <random>

#include "documents/libraries/arj.h"
#include "documents/libraries/component_library.h"
#include "documents/libraries/explode.h"
#include "documents/libraries/implode.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/text.h"
#include "support/scratch.h"

// StormLib exports its coder, but its header offers only a wrapper that cannot choose the mode.
extern "C" {
using StormRead = unsigned(char* buffer, unsigned* size, void* context);
using StormWrite = void(char* buffer, unsigned* size, void* context);
// Declared by hand, with C linkage, so the linker cannot notice a parameter that differs from the
// library's own definition. Mode and dictionary size go in by pointer.
unsigned implode(StormRead*, StormWrite*, char* work, void* context, unsigned* mode,
                 unsigned* dictionary);
unsigned explode(StormRead*, StormWrite*, char* work, void* context);
}

namespace vrk::test {
namespace {

using testing::ElementsAre;

// Adapts the coder's callbacks to strings. Each call makes one Storm and passes its address as the
// context, through which Read consumes the input and Write appends to the output.
struct Storm {
  static std::string Implode(std::string_view bytes, unsigned mode = 0,
                             unsigned dictionary = 4096) {
    Storm storm{bytes};
    EXPECT_EQ(::implode(Read, Write, storm.work.data(), &storm, &mode, &dictionary), 0u);
    return storm.output;
  }

  static std::string Explode(std::string_view packed) {
    const std::string padded = Concat(packed, '\0', '\0');  // it reads ahead of the end mark
    // Storm holds only a view of its input, so the padded copy needs a name and must outlive the
    // call.
    Storm storm{padded};
    EXPECT_EQ(::explode(Read, Write, storm.work.data(), &storm), 0u);
    return storm.output;
  }

  static unsigned Read(char* buffer, unsigned* size, void* context) {
    std::string_view& input = static_cast<Storm*>(context)->input;
    // Hands over at most the size asked for and then moves the view on. With 5000 bytes left and
    // requests of 4096, it returns 4096, 904 and then 0, which tells the coder that the input has
    // ended.
    const size_t count = input.copy(buffer, *size);
    input.remove_prefix(count);
    return count;
  }

  static void Write(char* buffer, unsigned* size, void* context) {
    static_cast<Storm*>(context)->output.append(buffer, *size);
  }

  std::string_view input;
  std::string output;
  std::string work = std::string(1 << 17, '\0');
};

/// Every byte value, and repeats of every length and distance, some of which overlap themselves.
std::string VariedBytes(size_t size) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated. The size asked
  // for is a minimum, since the last round may run past it.
  std::mt19937 random(7);
  std::string bytes;
  while (bytes.size() < size) {
    // Adds 1 to 40 random bytes. At least one is needed before the next line, which divides by a
    // number that would be zero for an empty string.
    for (int i = random() % 40; i >= 0; --i) bytes += static_cast<char>(random());
    // The remainder is taken before the shift, so the bound is a power of two from 2 to 4096, or
    // the length so far if that is less. The distance therefore never reaches back past the first
    // byte.
    const size_t distance = 1 + random() % std::min<size_t>(bytes.size(), 2 << random() % 12);
    // Copies 0 to 1023 bytes one at a time, so that a repeat can read what it has just written:
    // distance 1 and length 5 add the last byte five times.
    for (int i = random() % (2 << random() % 10); i > 0; --i)
      bytes += bytes[bytes.size() - distance];
  }
  return bytes;
}

// Goes through a file named "packed" in the current folder, so a test needs a ScratchFolder first.
// A refused stream gives nullopt, and whatever was unpacked before the refusal is dropped.
std::optional<std::string> Explode(std::string_view packed) {
  PutFile("packed", packed);
  std::string bytes;
  return ExplodeFile({*File::Open("packed")}, AppendTo(bytes)) ? std::optional(bytes)
                                                               : std::nullopt;
}

TEST(Implode, ReadsBothModesAndAllDictionaries) {
  ScratchFolder scratch;
  const std::string bytes = VariedBytes(600'000);
  for (const unsigned mode : {0, 1}) {
    for (const unsigned dictionary : {1024, 2048, 4096}) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings.
      EXPECT_TRUE(Explode(Storm::Implode(bytes, mode, dictionary)) == bytes)
          << mode << " " << dictionary;
    }
  }
}

TEST(Implode, WritesStreamsThatOthersRead) {
  ScratchFolder scratch;
  for (const std::string& bytes :
       {std::string(), std::string("a"), std::string(5000, 'a'), VariedBytes(200'000)}) {
    std::string packed;
    ASSERT_TRUE(ImplodeFile(SourceOf(bytes), AppendTo(packed)));
    EXPECT_TRUE(Storm::Explode(packed) == bytes) << bytes.size();
    EXPECT_TRUE(Explode(packed) == bytes) << bytes.size();
    // The 8 bytes allow for the fixed cost of tiny inputs, as the empty one must fit in 7 bytes.
    // For 5000 equal bytes the limit is 2508, so real compression is required.
    EXPECT_LT(packed.size(), bytes.size() / 2 + 8);
  }
}

TEST(Implode, RefusesCutStreamsAndSurvivesDamagedOnes) {
  ScratchFolder scratch;
  const std::string packed = Storm::Implode(VariedBytes(1500), 1, 1024);
  // Every proper prefix must be refused, the empty one included. A damaged byte may still decode
  // to other data, so past the first two bytes the test asks only that the call returns.
  for (size_t at = 0; at < packed.size(); ++at) {
    EXPECT_FALSE(Explode(packed.substr(0, at))) << at;
    std::string damaged = packed;
    damaged[at] ^= 0x55;
    const bool accepted = Explode(damaged).has_value();  // the format has no checksum
    EXPECT_FALSE(accepted && at < 2) << "a wrong mode or dictionary";
  }
  // The explicit length is needed because the literal begins with a zero byte, which would
  // otherwise end it.
  EXPECT_FALSE(Explode({"\x00\x04\x3B\x01\xFF", 5})) << "a match before the first byte";
}

// The text must not be longer than the field, or the unsigned subtraction wraps round to a huge
// size.
std::string Padded(std::string_view text, size_t size) {
  return Concat(text, std::string(size - text.size(), '\0'));
}

// Makes 64 + 60 = 124 bytes, so a library cut at 123 has an incomplete header.
std::string Header(std::string_view tag, std::string_view name = "") {
  return Padded(tag, 64) + Padded(name, 60);
}

// Lays out 90 bytes of fixed fields before the data: 1 + 13 + 4 + 8 + 4 + 60. The names field
// holds the component name and, after a zero byte, an optional second name. A nonzero arj value
// marks data that is itself an arj archive.
std::string Entry(std::string_view file, std::string_view names, std::string_view data,
                  uint32_t arj = 0) {
  const uint32_t size = data.size();
  return Concat("?", Padded(file, 13), BytesOf(size), "????????", BytesOf(arj), Padded(names, 60),
                data);
}

/// An arj archive of the named files, stored in the order given.
std::string ArjOf(std::initializer_list<std::pair<std::string, std::string_view>> files) {
  ScratchFolder scratch;
  Command command = {"arj", "a", "-y", "made.arj"};
  for (const auto& [name, bytes] : files) {
    if (!FolderOf(name).empty()) {
      EXPECT_TRUE(MakeFolders(FolderOf(name)));
    }
    PutFile(name, bytes);
    // The prefix makes arj take names such as "-e" or "!a" as files, not as a switch or a list of
    // names.
    command.push_back("./" + name);
  }
  EXPECT_TRUE(RunProgram(command));
  return GetFile("made.arj");
}

std::string ArjOf(const std::string& name, std::string_view bytes) {
  return ArjOf({{name, bytes}});
}

TEST(ComponentLibrary, FindsByComponentAndByFileName) {
  ScratchFolder scratch;
  CapturedMessages messages;
  const std::string large = VariedBytes(150'000);
  PutFile("lib", Header("pcxLib", "arms") + Entry("ABC.TXT", {"one\0a", 5}, "first") +
                     Entry("B", {"one\0b", 5}, large) + Entry("C", std::string(60, 'n'), ""));
  // Folds content and error code into one string, so that each lookup can be checked in a single
  // comparison.
  const auto get = [](const ComponentName& name) {
    const Code code = LibGetFile("lib", kPictureLibraryTag, name, "out");
    return code == VRK_OK ? GetFile("out") : std::to_string(code);
  };
  EXPECT_EQ(get({.component = "one"}), "first");
  EXPECT_TRUE(get({.component = "one", .second_name = "b"}) == large);
  // The folder, the blank and the letter case of a file pattern are ignored, whereas component
  // names must match in case, as "ONE" shows below.
  EXPECT_EQ(get({.file_pattern = "c:\\any\\ab c.txt"}), "first");
  EXPECT_EQ(get({.component = std::string(60, 'n')}), "");
  EXPECT_EQ(get({.component = "ONE"}), "-100");
  EXPECT_THAT(messages.lines(),
              ElementsAre(testing::HasSubstr("Компонента отсутствует в библиотеке lib")));

  const auto library = ComponentLibrary::Open("lib", kPictureLibraryTag, "arms").value;
  // Passing the earlier match continues the search after it, which is how the second entry named
  // "one" is reached.
  const auto second = library->FindComponent("one", {}, library->FindComponent("one"));
  EXPECT_EQ(FieldText(second.value().header.file_name), "B");
  EXPECT_EQ(ComponentLibrary::Open("lib", kPictureLibraryTag, "maps").code, -12);
}

TEST(ComponentLibrary, ExtractsTextsAndRefusesWhatIsDamaged) {
  ScratchFolder scratch;
  const std::string packed = Storm::Implode("the text"), header = Header("txtLib");
  const std::string sound = header + Entry("A", "a", packed), arj = ArjOf("a.txt", packed);
  std::string broken_arj = arj;
  broken_arj[arj.size() - 8] ^= 1;
  const auto in_arj = [&](const std::string& name) {
    return header + Entry(name, "a", ArjOf(name, packed), 1);
  };
  std::string broken_neighbour =
      ArjOf({{"Mixed.Txt", packed}, {"other.txt", std::string(64, 'o')}});
  // Damage this near the end falls in the file added last, so the wanted "Mixed.Txt" stays whole
  // and must still unpack.
  broken_neighbour[broken_neighbour.size() - 8] ^= 1;
  // The codes separate three stages: -1 for a bad library header or tag, -2 when no entry is
  // found, -3 when its data cannot be unpacked. In "cut stream" the entry declares only 9 bytes
  // although the rest follows it, so reading must stop at the declared size.
  const std::tuple<const char*, std::string, Code> cases[] = {
      {"sound", sound, 0},
      {"pictures", Header("pcxLib") + Entry("A", "a", packed), -1},
      {"cut header", header.substr(0, 123), -1},
      {"other name", header + Entry("A", "A", packed), -2},
      {"cut entry header", sound.substr(0, 200), -2},
      {"cut data", sound.substr(0, sound.size() - 1), -3},
      {"cut stream", header + Entry("A", "a", packed.substr(0, 9)) + packed.substr(9), -3},
      {"arj, other case and blanks", header + Entry("A .TXT", "a", arj, 1), 0},
      {"arj, upper case", in_arj("A.TXT"), 0},
      {"arj, mixed case", header + Entry("MIXED.TXT", "a", ArjOf("Mixed.Txt", packed), 1), 0},
      {"arj, the archive's own name", in_arj("@@@@@.@@@"), 0},
      {"arj, a damaged neighbour", header + Entry("MIXED.TXT", "a", broken_neighbour, 1), 0},
      {"arj, kept in a folder", header + Entry("A.TXT", "a", ArjOf("d/A.TXT", packed), 1), 0},
      {"arj, in a folder and mixed case",
       header + Entry("MIXED.TXT", "a", ArjOf("d/e/Mixed.Txt", packed), 1), 0},
      {"arj, signs of a shell", in_arj("a;>b"), 0},
      {"arj lacks the file", header + Entry("B.TXT", "a", arj, 1), -3},
      {"arj with a wrong CRC", header + Entry("A.TXT", "a", broken_arj, 1), -3},
      {"a switch", in_arj("-e"), -3},
      {"a list of names", in_arj("!a"), -3},
      {"a folder", header + Entry("./a.txt", "a", arj, 1), -3},
  };
  for (const auto& [what, library, code] : cases) {
    PutFile("lib", library);
    std::string text;
    EXPECT_EQ(LibExtractFile("lib", "a", AppendTo(text)), code) << what;
    // A failure must pass no text to the sink, not even a part, and the folder check below shows
    // that no temporary file stays behind.
    EXPECT_EQ(text, code == 0 ? "the text" : "") << what;
    EXPECT_THAT(ListFolder(""), ElementsAre("lib")) << what;
  }
}

TEST(ComponentLibrary, ArjUnpacksNoFurtherThanItsLimitNorPastACancel) {
  ScratchFolder scratch;
  const std::string large(16 << 20, 'z');
  PutFile("a.arj", ArjOf("a.txt", large));
  const File archive = File::Open("a.arj").value();
  const auto unpacked_size = [&](const ArjBounds& bounds) {
    const std::optional<File> file = UnpackArj({archive}, "a.txt", bounds);
    // Zero stands for a refusal here, which is unambiguous because the packed text is not empty.
    return file ? file->Size() : 0;
  };
  EXPECT_EQ(unpacked_size({}), large.size());
  // The limit is inclusive: a file of exactly that size still unpacks, while 1 MiB is too little
  // for these 16 MiB.
  EXPECT_EQ(unpacked_size({.unpack_limit = large.size()}), large.size());
  EXPECT_EQ(unpacked_size({.unpack_limit = 1 << 20}), 0u);
  CancelFlag cancel;
  cancel.Set();
  EXPECT_EQ(unpacked_size({.cancel = &cancel}), 0u);
  EXPECT_THAT(ListFolder(""), ElementsAre("a.arj"));
}

TEST(ComponentLibrary, ArjUnpacksATextOf100MBThatDoesNotCompress) {
  ScratchFolder scratch;
  std::mt19937_64 random(7);
  std::string text(100'000'000, '\0');
  // Random bytes leave implode nothing to shorten, and -m0 makes arj store them as they are, so
  // the archive stays about as large as the text.
  for (char& byte : text) byte = static_cast<char>(random());
  std::string packed;
  ASSERT_TRUE(ImplodeFile([&](const ByteSink& sink) { return sink(text); }, AppendTo(packed)));
  PutFile("a.txt", packed);
  ASSERT_TRUE(RunProgram({"arj", "a", "-y", "-m0", "a.arj", "a.txt"}));
  const File archive = File::Open("a.arj").value();
  const std::optional<File> unpacked = UnpackArj({archive}, "a.txt");
  ASSERT_TRUE(unpacked);
  EXPECT_EQ(unpacked->Size(), packed.size());
}

}  // namespace
}  // namespace vrk::test
