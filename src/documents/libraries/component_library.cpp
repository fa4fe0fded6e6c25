/*
 * Walks a library as a chain of entries, each a header followed directly by its stored file, and
 * hands out the one asked for. Open checks the library's header, the Find methods step through
 * Next until an entry fits, and Read gives that entry's data to a callback, unpacked by arj first
 * where needed. LibGetFile copies the stored file as it is, while LibExtractFile also explodes it.
 * No index is kept, so each search reads the entry headers from the file again.
 */
#include "documents/libraries/component_library.h"

#include <algorithm>

#include "documents/libraries/arj.h"
#include "documents/libraries/explode.h"
#include "documents/staged_file.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/message.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

using Entry = ComponentLibrary::Entry;

std::string WithoutBlanks(std::string_view name) {
  std::string kept(name);
  std::erase(kept, ' ');
  return kept;
}

// The field holds both names, one separator byte apart: behind a first name of 2 bytes the second
// starts at offset 3. Where the first name fills the field, the offset is held to the field's end
// and the second name is empty.
std::string_view SecondNameOf(const LibraryEntryHeader& header) {
  const size_t first_size = FieldText(header.names).size() + 1;
  return FieldText(std::span(header.names).subspan(std::min(first_size, sizeof header.names)));
}

}  // namespace

Result<std::optional<ComponentLibrary>> ComponentLibrary::Open(std::string_view path,
                                                               std::string_view tag,
                                                               std::string_view name) {
  std::optional<File> file = File::Open(path);
  if (!file) return {kLibraryUnopenable};
  LibraryHeader header;
  if (!file->ReadAt(0, WritableBytesOf(header))) return {kLibraryDamaged};
  if (FieldText(header.tag) != tag || (!name.empty() && FieldText(header.name) != name)) {
    return {kLibraryOfOtherKind};
  }
  return {VRK_OK, ComponentLibrary(std::move(*file))};
}

// An empty `entry` starts the walk right behind the library header. An entry header that cannot be
// read ends it, so callers see a library cut short there as one with fewer entries.
std::optional<Entry> ComponentLibrary::Next(const std::optional<Entry>& entry) const {
  const uint64_t offset = entry ? entry->data_offset + entry->header.size : sizeof(LibraryHeader);
  Entry next{.data_offset = offset + sizeof next.header};
  return file_.ReadAt(offset, WritableBytesOf(next.header)) ? std::optional(next) : std::nullopt;
}

std::optional<Entry> ComponentLibrary::FindComponent(std::string_view name,
                                                     std::string_view second_name,
                                                     const std::optional<Entry>& after) const {
  for (std::optional<Entry> entry = Next(after); entry; entry = Next(entry)) {
    if (FieldText(entry->header.names) != name) continue;
    if (second_name.empty() || SecondNameOf(entry->header) == second_name) return entry;
  }
  return std::nullopt;
}

std::optional<Entry> ComponentLibrary::FindFile(std::string_view pattern) const {
  const std::string wanted = WithoutBlanks(FileNameOf(pattern));
  for (std::optional<Entry> entry = Next({}); entry; entry = Next(entry)) {
    const std::string_view file_name = FileNameOf(FieldText(entry->header.file_name));
    if (EqualsIgnoringCase(WithoutBlanks(file_name), wanted)) return entry;
  }
  return std::nullopt;
}

std::vector<std::string> ComponentLibrary::ComponentNames() const {
  std::vector<std::string> names;
  for (std::optional<Entry> entry = Next({}); entry; entry = Next(entry)) {
    names.emplace_back(FieldText(entry->header.names));
  }
  return names;
}

bool ComponentLibrary::Read(const Entry& entry, const std::function<bool(FileRange)>& reader,
                            const ArjBounds& bounds) const {
  const FileRange data{file_, entry.data_offset, entry.header.size};
  // The walk has read only the entry's header, so its stated size may still reach past the end of
  // the file.
  if (data.offset + data.size > file_.Size()) return false;
  if (entry.header.in_arj != 1) return reader(data);
  const std::optional<File> unpacked =
      UnpackArj(data, WithoutBlanks(FieldText(entry.header.file_name)), bounds);
  return unpacked && reader({*unpacked});
}

Code LibGetFile(std::string_view library_path, std::string_view tag, const ComponentName& name,
                std::string_view output) {
  const auto opened = ComponentLibrary::Open(library_path, tag);
  if (!opened.ok()) return opened.code;
  const ComponentLibrary& library = *opened.value;
  const std::optional<Entry> entry = name.component.empty()
                                         ? library.FindFile(name.file_pattern)
                                         : library.FindComponent(name.component, name.second_name);
  if (!entry) {
    ShowMessage(Concat("Компонента отсутствует в библиотеке "_cp, library_path), " LibGetFile ");
    return kLibraryLacksComponent;
  }
  const auto stored_file = [&](const ByteSink& sink) {
    return library.Read(*entry, [&](FileRange data) { return CopyFileData(data, sink); });
  };
  const Delivery delivery = Deliver(stored_file, output);
  if (delivery == Delivery::kDone) return VRK_OK;
  return delivery == Delivery::kSourceFailed ? kLibraryDamaged : kLibraryOutputFailed;
}

Code LibExtractFile(std::string_view library_path, std::string_view component, const ByteSink& sink,
                    const ArjBounds& bounds) {
  const auto opened = ComponentLibrary::Open(library_path, kTextLibraryTag);
  // Unlike LibGetFile, this answers one code for a missing file, a damaged header and a wrong tag
  // alike.
  if (!opened.ok()) return kLibraryUnopenable;
  const std::optional<Entry> entry = opened.value->FindComponent(component);
  if (!entry) return kLibraryLacksText;
  // The text goes to `sink` in pieces as it is decoded, so `sink` may have received its beginning
  // when kLibraryDamaged is answered. A sink that fails ends in that code too.
  const auto explode = [&](FileRange packed) { return ExplodeFile(packed, sink); };
  return opened.value->Read(*entry, explode, bounds) ? VRK_OK : kLibraryDamaged;
}

}  // namespace vrk
