#include "xls/cfb_container.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

namespace curvestake::xls::detail {

namespace {

// Storages nest rarely more than a level or two; a deeper tree is taken as a damaged directory.
constexpr int kMaxStorageDepth = 32;

void initLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { gsf_init(); });
}

struct GObjectUnref {
  void operator()(void* object) const {
    if (object != nullptr) g_object_unref(object);
  }
};
template <typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};

[[noreturn]] void damaged(const std::string& what) {
  throw WorkbookError(ErrorKind::Damaged, "damaged compound file: " + what);
}

void refuseWrongSignature(std::span<const std::uint8_t> file) {
  static constexpr std::uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (file.size() >= 8 && std::equal(kSignature, kSignature + 8, file.begin())) return;
  if (file.empty()) throw WorkbookError(ErrorKind::NotCompoundFile, "the file is empty");
  if (file.size() >= 4 && file[0] == 'P' && file[1] == 'K' && file[2] == 3 && file[3] == 4) {
    throw WorkbookError(ErrorKind::ZipPackage,
                        "the file is a ZIP package (.xlsx, .xlsm or .ods), not an Excel 97-2003 "
                        "workbook");
  }
  std::size_t start = 0;
  if (file.size() >= 3 && file[0] == 0xEF && file[1] == 0xBB && file[2] == 0xBF) start = 3;
  while (start < file.size() && (file[start] == ' ' || file[start] == '\n' || file[start] == '\r' ||
                                 file[start] == '\t')) {
    ++start;
  }
  if (start < file.size() && file[start] == '<') {
    throw WorkbookError(ErrorKind::NotCompoundFile,
                        "the file is HTML or XML named like a workbook, not a compound file");
  }
  throw WorkbookError(ErrorKind::NotCompoundFile,
                      "the file is not a compound file (no OLE2 signature)");
}

// Root streams of at least this many bytes are viewed where the file holds them, when they lie
// there in one piece; SIZE_MAX copies every stream.
struct InPlace {
  std::span<const std::uint8_t> file;
  std::size_t from = SIZE_MAX;
};

// The stream's bytes as a view into the file when libgsf finds them in one run of sectors (it
// then hands out a pointer into its memory input, which is the file itself); empty otherwise.
std::span<const std::uint8_t> viewInFile(GsfInput* stream, std::size_t size,
                                         const InPlace& inPlace) {
  const guint8* bytes = gsf_input_read(stream, size, nullptr);
  if (bytes == nullptr) damaged("a stream cannot be read (broken sector chain)");
  const auto* begin = inPlace.file.data();
  const auto* end = begin + inPlace.file.size();
  if (bytes >= begin && bytes <= end && size <= static_cast<std::size_t>(end - bytes)) {
    return {bytes, size};
  }
  // Gathered from scattered sectors into libgsf's own buffer: read again into ours.
  gsf_input_seek(stream, 0, G_SEEK_SET);
  return {};
}

void readChildren(GsfInfile* storage, CfbEntry& into, std::size_t fileSize, int depth,
                  const InPlace& inPlace) {
  if (depth > kMaxStorageDepth) damaged("storages nested too deeply");
  const int count = gsf_infile_num_children(storage);
  for (int i = 0; i < count; ++i) {
    const char* name = gsf_infile_name_by_index(storage, i);
    GPtr<GsfInput> child(gsf_infile_child_by_index(storage, i));
    if (name == nullptr || !child) damaged("an entry of the directory cannot be opened");
    CfbEntry entry;
    entry.name = name;
    auto* infile = GSF_INFILE(child.get());
    const int grandChildren = gsf_infile_num_children(infile);
    if (grandChildren >= 0) {
      entry.isStorage = true;
      gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(infile), entry.classId.data());
      readChildren(infile, entry, fileSize, depth + 1, InPlace{});
    } else {
      const gsf_off_t size = gsf_input_size(child.get());
      if (size < 0 || static_cast<std::uint64_t>(size) > fileSize) {
        damaged("stream \"" + entry.name + "\" claims more bytes than the file holds");
      }
      if (depth == 0 && size > 0 && static_cast<std::size_t>(size) >= inPlace.from) {
        entry.inPlace = viewInFile(child.get(), static_cast<std::size_t>(size), inPlace);
      }
      if (entry.inPlace.empty()) entry.data.resize(static_cast<std::size_t>(size));
      if (size > 0 && entry.inPlace.empty() &&
          gsf_input_read(child.get(), entry.data.size(), entry.data.data()) == nullptr) {
        damaged("stream \"" + entry.name + "\" cannot be read (broken sector chain)");
      }
    }
    into.children.push_back(std::move(entry));
  }
}

void writeChecked(GsfOutput* out, std::span<const std::uint8_t> data, const std::string& name) {
  if (!data.empty() && !gsf_output_write(out, data.size(), data.data())) {
    throw WorkbookError(ErrorKind::Io, "cannot write stream \"" + name + "\"");
  }
}

// `replaced` applies to the root's children only.
void writeChildren(GsfOutfile* storage, const CfbEntry& entry, const ReplacedStream* replaced) {
  for (std::size_t i = 0; i < entry.children.size(); ++i) {
    const CfbEntry& child = entry.children[i];
    GPtr<GsfOutput> out(gsf_outfile_new_child(storage, child.name.c_str(), child.isStorage));
    if (!out) throw WorkbookError(ErrorKind::Io, "cannot create entry \"" + child.name + "\"");
    if (child.isStorage) {
      gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(out.get()), child.classId.data());
      writeChildren(GSF_OUTFILE(out.get()), child, nullptr);
    } else if (replaced != nullptr && replaced->child == i) {
      writePieces(replaced->pieces, [&](std::span<const std::uint8_t> bytes) {
        if (replaced->written == nullptr) return writeChecked(out.get(), bytes, child.name);
        // A borrowed piece can be megabytes: its pages go back as its slices are written.
        constexpr std::size_t kSlice = std::size_t{1} << 20;
        for (std::size_t at = 0; at < bytes.size(); at += kSlice) {
          const auto slice = bytes.subspan(at, std::min(kSlice, bytes.size() - at));
          writeChecked(out.get(), slice, child.name);
          replaced->written->passed(slice.data() + slice.size());
        }
      });
    } else {
      writeChecked(out.get(), child.bytes(), child.name);
    }
    // Only one stream may grow past the mini-stream cutoff at a time: close before the next.
    if (!gsf_output_close(out.get())) {
      throw WorkbookError(ErrorKind::Io, "cannot close entry \"" + child.name + "\"");
    }
  }
}

void writeToSink(GsfOutput* sink, const CfbEntry& root, const ReplacedStream* replaced) {
  initLibrary();
  GPtr<GsfOutfile> outfile(gsf_outfile_msole_new(sink));
  if (!outfile) throw WorkbookError(ErrorKind::Io, "cannot start a compound file");
  gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(outfile.get()), root.classId.data());
  try {
    writeChildren(outfile.get(), root, replaced);
  } catch (...) {
    gsf_output_close(GSF_OUTPUT(outfile.get()));
    throw;
  }
  auto* rootOutput = GSF_OUTPUT(outfile.get());
  if (!gsf_output_close(rootOutput) || gsf_output_error(rootOutput) != nullptr) {
    throw WorkbookError(ErrorKind::Io, "cannot finish the compound file");
  }
}

Bytes writeToMemory(const CfbEntry& root, const ReplacedStream* replaced) {
  initLibrary();
  GPtr<GsfOutput> sink(gsf_output_memory_new());
  writeToSink(sink.get(), root, replaced);
  const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
  const auto size = static_cast<std::size_t>(gsf_output_size(sink.get()));
  if (bytes == nullptr && size > 0) throw WorkbookError(ErrorKind::Io, "compound file lost");
  return Bytes(bytes, bytes + size);
}

}  // namespace

CfbEntry readCompoundFile(std::span<const std::uint8_t> file) {
  return readCompoundFile(file, SIZE_MAX);
}

CfbEntry readCompoundFile(std::span<const std::uint8_t> file, std::size_t inPlaceFrom) {
  refuseWrongSignature(file);
  initLibrary();
  GPtr<GsfInput> input(
      gsf_input_memory_new(file.data(), static_cast<gsf_off_t>(file.size()), FALSE));
  GError* rawError = nullptr;
  GPtr<GsfInfile> root(gsf_infile_msole_new(input.get(), &rawError));
  std::unique_ptr<GError, ErrorFree> error(rawError);
  if (!root) damaged(error ? error->message : "unreadable header");
  CfbEntry entry;
  entry.isStorage = true;
  gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(root.get()), entry.classId.data());
  readChildren(root.get(), entry, file.size(), 0, InPlace{file, inPlaceFrom});
  return entry;
}

Bytes writeCompoundFile(const CfbEntry& root) { return writeToMemory(root, nullptr); }

Bytes writeCompoundFile(const CfbEntry& root, const ReplacedStream& replaced) {
  return writeToMemory(root, &replaced);
}

void writeCompoundFile(std::FILE* file, const CfbEntry& root, const ReplacedStream& replaced) {
  initLibrary();
  // Kept open: the caller flushes it to disk before renaming it over the target.
  GPtr<GsfOutput> sink(gsf_output_stdio_new_FILE("workbook", file, TRUE));
  if (!sink) throw WorkbookError(ErrorKind::Io, "cannot write the compound file");
  // Closing the root closes the sink too.
  writeToSink(sink.get(), root, &replaced);
  if (std::fflush(file) != 0 || std::ferror(file) != 0) {
    throw WorkbookError(ErrorKind::Io, "cannot write the compound file");
  }
}

}  // namespace curvestake::xls::detail
