/*
 * Reads with a size cap, writes atomically, removes stale temporaries and handles line ends, all
 * on POSIX file descriptors. TextDateiLesen refuses directories and, by their fstat size,
 * oversized regular files; for other files AllesLesen stops once the text grows past the limit.
 * DateiSchreibenAtomar writes devices and FIFOs directly; otherwise it follows links with Ziel,
 * writes a temporary from TempDateiAnlegen beside the target, copies the permissions, syncs,
 * renames and syncs the folder. AlteTempDateienEntfernen finds those temporaries through
 * IstTempName.
 */
#include "common/textdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "common/textkodierung.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

constexpr std::string_view kTempMarke = ".trivox-tmp-";
constexpr std::size_t kTempZeichen = 6;

// Reads up to one byte more than the limit, so that a larger file shows.
LeseFehler AllesLesen(int fd, std::string& bytes) {
  char puffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    // A read interrupted by a signal is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LeseFehler::NichtLesbar;
    if (n == 0) return LeseFehler::Keiner;
    bytes.append(puffer, static_cast<std::size_t>(n));
    // Checked after each chunk: an endless source such as /dev/zero stops as soon as more than
    // 67,108,864 bytes have been read, at most 65,536 bytes past the limit.
    if (bytes.size() > kHoechsteDateigroesse) return LeseFehler::ZuGross;
  }
}

bool AllesSchreiben(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes also counts as failure, so the loop cannot spin forever.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A device or FIFO cannot be replaced by a rename: it is written as it is.
bool DirektSchreiben(const fs::path& datei, std::string_view bytes) {
  const int fd = ::open(datei.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool gut = AllesSchreiben(fd, bytes);
  // The descriptor is closed even after a failed write, and an error reported by close also fails
  // the call.
  return ::close(fd) == 0 && gut;
}

void OrdnerSyncen(const fs::path& ordner) {
  // An empty parent means a bare file name in the current directory; fsync errors are ignored.
  const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates "<datei>.trivox-tmp-XXXXXX" exclusively (as mkstemp does, but with
// the mode 0666 less the umask that a new file gets); -1 on failure.
int TempDateiAnlegen(const fs::path& datei, fs::path& temp) {
  static constexpr char kZeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device quelle;
  std::mt19937 zufall(quelle());
  // sizeof counts the terminating NUL, so indexes 0..61 cover exactly the 62 letters and digits.
  std::uniform_int_distribution<std::size_t> wahl(0, sizeof kZeichen - 2);
  for (int versuch = 0; versuch < 100; ++versuch) {
    std::string name = datei.filename().string() + std::string(kTempMarke);
    for (std::size_t i = 0; i < kTempZeichen; ++i) name += kZeichen[wahl(zufall)];
    temp = datei.parent_path() / name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name that already exists is retried, at most 100 times; any other error returns -1 at
    // once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The file to replace: the final target of a chain of symbolic links (also
// of a dangling one, which then gets its file).
fs::path Ziel(fs::path datei) {
  // At most 40 steps, so a cycle of links ends; the last path reached is returned.
  for (int schritt = 0; schritt < 40; ++schritt) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(datei, ec))) break;
    const fs::path weiter = fs::read_symlink(datei, ec);
    if (ec) break;
    // A relative link target is resolved against the folder of the link.
    datei = weiter.is_absolute() ? weiter : datei.parent_path() / weiter;
  }
  return datei;
}

bool IstTempName(const std::string& name) {
  const auto stelle = name.rfind(kTempMarke);
  // Needs text before the mark and exactly six characters after it: "3d.txt.trivox-tmp-aB3xYz" is
  // 6 + 12 + 6 = 24 characters, while "fremd.trivox-tmp-zu-lang", with seven after the mark, does
  // not match.
  return stelle != std::string::npos && stelle > 0 &&
         name.size() == stelle + kTempMarke.size() + kTempZeichen;
}

}  // namespace

std::optional<std::string> TextDateiLesen(const fs::path& datei, LeseFehler* grund) {
  LeseFehler fehler = LeseFehler::NichtLesbar;
  std::string bytes;
  const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  // Only a regular file's size is trusted; devices and FIFOs are read and stopped by the cap in
  // AllesLesen.
  if (fd >= 0 && ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode))
    fehler = (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > kHoechsteDateigroesse)
                 ? LeseFehler::ZuGross
                 : AllesLesen(fd, bytes);
  if (fd >= 0) ::close(fd);
  if (grund) *grund = fehler;
  // After any failure nothing is returned, even if some bytes were read.
  if (fehler != LeseFehler::Keiner) return std::nullopt;
  // A leading UTF-8 byte order mark is dropped before the conversion.
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  return NachUtf8(bytes);
}

std::string LeseFehlerMeldung(const fs::path& datei, LeseFehler grund) {
  if (grund == LeseFehler::ZuGross)
    return "Die Datei \"" + datei.string() + "\" ist zu gro\xC3\x9F (h\xC3\xB6" "chstens " +
           std::to_string(kHoechsteDateigroesse >> 20) + " MB).";
  return "Die Datei \"" + datei.string() + "\" kann nicht gelesen werden.";
}

bool DateiSchreibenAtomar(const fs::path& datei, std::string_view bytes) {
  struct stat info {};
  // stat follows links, so a link to a device or FIFO is also written directly.
  const bool vorhanden = ::stat(datei.c_str(), &info) == 0;
  if (vorhanden && (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)))
    return DirektSchreiben(datei, bytes);
  if (vorhanden && S_ISDIR(info.st_mode)) return false;
  const fs::path ziel = Ziel(datei);
  fs::path temp;
  const int fd = TempDateiAnlegen(ziel, temp);
  if (fd < 0) return false;
  bool gut = AllesSchreiben(fd, bytes);
  // Only an existing target passes on its mode, including the special bits of 07777; a new file
  // keeps the mode from TempDateiAnlegen.
  if (gut && vorhanden) gut = ::fchmod(fd, info.st_mode & 07777) == 0;
  if (gut) gut = ::fsync(fd) == 0;
  gut = ::close(fd) == 0 && gut;
  // The temporary lies in the target's folder, so rename replaces the target in one step.
  if (gut) gut = ::rename(temp.c_str(), ziel.c_str()) == 0;
  if (!gut) {
    ::unlink(temp.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself last after a crash.
  OrdnerSyncen(ziel.parent_path());
  return true;
}

void AlteTempDateienEntfernen(const fs::path& ordner, std::chrono::seconds alter) {
  std::error_code ec;
  // With the default of ten minutes, temporaries of a write still in progress are spared.
  const auto grenze = fs::file_time_type::clock::now() - alter;
  for (auto it = fs::recursive_directory_iterator(ordner, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code fehler;
    // An entry whose type cannot be read is skipped, not removed.
    if (!it->is_regular_file(fehler) || !IstTempName(it->path().filename().string())) continue;
    if (it->last_write_time(fehler) < grenze && !fehler) fs::remove(it->path(), fehler);
  }
}

bool TextDateiSchreiben(const fs::path& datei, std::string_view utf8, Kodierung kodierung) {
  if (kodierung == Kodierung::Utf8) return DateiSchreibenAtomar(datei, utf8);
  return DateiSchreibenAtomar(datei, NachWindows1252(utf8));
}

std::vector<std::string> Zeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  std::string aktuell;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      zeilen.push_back(std::move(aktuell));
      aktuell.clear();
      // CR LF ends one line, not two: "a\r\n\r\nb" gives "a", "" and "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      aktuell += c;
    }
  }
  // Text after the last line end becomes a line; an empty remainder does not.
  if (!aktuell.empty()) zeilen.push_back(std::move(aktuell));
  return zeilen;
}

std::string MitCrLf(std::string_view text) {
  std::string out;
  // The reserve adds one byte per 16 characters for added CRs.
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      // An existing CR LF stays a single CR LF.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace orvalo
