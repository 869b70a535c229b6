#pragma once
// The line that every page writer puts right after the page's "<?IMPORT …>"
// line: it loads the page script from the installed web folder, which turns
// the "m:" elements into real MathML (with MathJax where the browser has no
// MathML) and shows embedded .wrl worlds.
#include <filesystem>
#include <string>
#include <string_view>

namespace orvalo {

// <script src="file:///…/web/seite.js"></script>
std::string SeitenSkriptZeile();

// A file:// URL for an absolute local path, every byte outside the unreserved
// set and "/" percent-encoded (so the URL is also safe inside an attribute).
std::string DateiUrl(const std::filesystem::path& datei);

// The page as it is shown: every formula converted (FormelnErsetzen), the
// page-script line put after the "<?IMPORT …>" line (unless the page already
// loads the page script), "&neq;" written as the entity "&ne;", background
// colours "bgcolor=rgb(r,g,b)" as "bgcolor=#RRGGBB" (which browsers read). The .htm that
// the calculators and the HTML editor write beside a .htx page.
std::string MathMLSeite(std::string_view seite);

}  // namespace orvalo
