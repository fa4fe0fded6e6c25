// The engine's paths, and how they map to names on disk.
//
// A path is code page 1251 text in which "\" and "/" both separate, doubled separators count once
// and a leading one is the file system's root. Paths stay in this form throughout the engine and
// become native only where a file is opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrk {

inline constexpr std::string_view kSeparators = "\\/";

constexpr bool IsSeparator(char c) { return c == '\\' || c == '/'; }

/// The four parts of a path, which concatenate to it again.
struct PathParts {
  std::string_view drive;      ///< "c:"
  std::string_view folder;     ///< with its trailing separator
  std::string_view name;       ///< up to the last dot
  std::string_view extension;  ///< with its dot
};

PathParts SplitPath(std::string_view path);

/// The drive and folder, with the trailing separator; empty for a bare name.
std::string_view FolderOf(std::string_view path);

/// The name and extension.
std::string_view FileNameOf(std::string_view path);

/// `path` with its extension replaced by `extension`, which includes the dot.
std::string WithExtension(std::string_view path, std::string_view extension);

/// `folder`, followed by a backslash unless it is empty or ends in a separator.
std::string WithSeparator(std::string_view folder);

/// The path of `name` in `folder`; an empty folder is the current one.
std::string JoinPath(std::string_view folder, std::string_view name);

/// `path` made absolute and without "." and ".." steps. A relative path starts in `folder`, and a
/// relative folder in the current one. It stays relative only when the current folder's name
/// cannot be written in the code page.
std::string FullPath(std::string_view path, std::string_view folder = {});

/// The UTF-8 name on disk. Every step that exists is found whatever its letter case, the exact
/// spelling first; the steps that do not exist keep their spelling.
std::string NativePath(std::string_view path);

/// The path in the form that the system takes, spelt exactly as it is written.
std::string ExactNativePath(std::string_view path);

}  // namespace vrk
