#pragma once
// A small XML checker for the converter's output, fast enough for the fuzz
// target and for thousands of formulas in a unit test (xmllint is one process
// per call). It checks what a parser of the page needs: valid UTF-8 of XML
// characters, one root element with only white space around it, start and
// end tags that match, attributes quoted and not repeated, every "&" a
// character reference to an XML character or an entity that the pages know
// (the formula markup's table and XML's own five), no "]]>" in text.
// Element names may carry the prefix "m:" of the prefixed form.
//
// MathMLStelligkeit adds the MathML rule that makes a well-formed output
// show what was meant: a script, fraction, root or under/over element has
// exactly the children its kind takes (msup: base and exponent, msubsup and
// munderover: three).
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formula/entitaeten.h"

namespace pruefung {

namespace wohlgeformt_detail {

inline bool NameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
inline bool NameZeichen(char c) {
  return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
inline bool Leer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

class Leser {
 public:
  Leser(std::string_view text, bool nurZeichen) : t_(text), nurZeichen_(nurZeichen) {}

  std::string Pruefen(std::vector<std::pair<std::string, std::size_t>>* elemente) {
    if (std::string fehler = Utf8(); !fehler.empty()) return fehler;
    std::vector<std::string> offen;
    bool wurzelGesehen = false;
    while (p_ < t_.size()) {
      const char c = t_[p_];
      if (c == '<') {
        if (p_ + 1 < t_.size() && t_[p_ + 1] == '/') {
          std::string name;
          if (!EndTag(name)) return Fehler("Endtag unlesbar");
          if (nurZeichen_) continue;
          if (offen.empty() || offen.back() != name) return Fehler("Endtag </" + name + "> passt nicht");
          offen.pop_back();
          continue;
        }
        if (offen.empty() && wurzelGesehen && !nurZeichen_) return Fehler("zweites Wurzelelement");
        std::string name;
        bool leer = false;
        if (!StartTag(name, leer)) return Fehler("Starttag unlesbar");
        if (elemente) elemente->push_back({name, offen.size()});
        wurzelGesehen = true;
        if (!leer && !nurZeichen_) offen.push_back(name);
        continue;
      }
      if (offen.empty() && !Leer(c) && !nurZeichen_) return Fehler("Text außerhalb des Wurzelelements");
      if (c == '&') {
        if (!Referenz()) return Fehler("ungültige Referenz");
        continue;
      }
      if (c == ']' && t_.substr(p_, 3) == "]]>") return Fehler("]]> im Text");
      ++p_;
    }
    if (!offen.empty()) return Fehler("<" + offen.back() + "> nicht geschlossen");
    if (!wurzelGesehen && !nurZeichen_) return Fehler("kein Wurzelelement");
    return {};
  }

 private:
  std::string Fehler(const std::string& was) const {
    return was + " bei Byte " + std::to_string(p_);
  }

  std::string Utf8() {
    for (std::size_t i = 0; i < t_.size();) {
      const unsigned char c = static_cast<unsigned char>(t_[i]);
      std::size_t laenge = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3
                                        : (c & 0xF8) == 0xF0 ? 4 : 0;
      if (laenge == 0 || i + laenge > t_.size()) return "kein UTF-8 bei Byte " + std::to_string(i);
      char32_t wert = laenge == 1 ? c : c & (0x7F >> laenge);
      for (std::size_t k = 1; k < laenge; ++k) {
        const unsigned char f = static_cast<unsigned char>(t_[i + k]);
        if ((f & 0xC0) != 0x80) return "kein UTF-8 bei Byte " + std::to_string(i);
        wert = (wert << 6) | (f & 0x3F);
      }
      const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
      if (wert < minimum[laenge] || !orvalo::XmlZeichen(wert))
        return "kein XML-Zeichen bei Byte " + std::to_string(i);
      i += laenge;
    }
    return {};
  }

  // A name, with at most one ":" that is the prefix "m:".
  bool Name(std::string& name) {
    const std::size_t anfang = p_;
    if (p_ >= t_.size() || !NameStart(t_[p_])) return false;
    while (p_ < t_.size() && (NameZeichen(t_[p_]) || t_[p_] == ':')) ++p_;
    name = std::string(t_.substr(anfang, p_ - anfang));
    const std::size_t doppelpunkt = name.find(':');
    if (doppelpunkt == std::string::npos) return true;
    return name.compare(0, doppelpunkt, "m") == 0 && doppelpunkt + 1 < name.size() &&
           NameStart(name[doppelpunkt + 1]) && name.find(':', doppelpunkt + 1) == std::string::npos;
  }

  void LeerUeberspringen() {
    while (p_ < t_.size() && Leer(t_[p_])) ++p_;
  }

  bool EndTag(std::string& name) {
    p_ += 2;
    if (!Name(name)) return false;
    LeerUeberspringen();
    if (p_ >= t_.size() || t_[p_] != '>') return false;
    ++p_;
    return true;
  }

  bool StartTag(std::string& name, bool& leer) {
    ++p_;
    if (!Name(name)) return false;
    std::vector<std::string> attribute;
    for (;;) {
      const std::size_t vorher = p_;
      LeerUeberspringen();
      if (p_ >= t_.size()) return false;
      if (t_[p_] == '>') { ++p_; return true; }
      if (t_.substr(p_, 2) == "/>") { p_ += 2; leer = true; return true; }
      if (p_ == vorher) return false;  // an attribute needs white space before it
      std::string attribut;
      if (!Name(attribut)) return false;
      for (const std::string& a : attribute)
        if (a == attribut) return false;
      attribute.push_back(attribut);
      LeerUeberspringen();
      if (p_ >= t_.size() || t_[p_] != '=') return false;
      ++p_;
      LeerUeberspringen();
      if (p_ >= t_.size() || (t_[p_] != '"' && t_[p_] != '\'')) return false;
      const char quote = t_[p_++];
      while (p_ < t_.size() && t_[p_] != quote) {
        if (t_[p_] == '<') return false;
        if (t_[p_] == '&') {
          if (!Referenz()) return false;
        } else {
          ++p_;
        }
      }
      if (p_ >= t_.size()) return false;
      ++p_;
    }
  }

  // "&name;" of a known entity or "&#…;" / "&#x…;" of an XML character.
  bool Referenz() {
    const std::size_t ende = t_.find(';', p_);
    if (ende == std::string_view::npos || ende - p_ > 16) return false;
    const std::string_view innen = t_.substr(p_ + 1, ende - p_ - 1);
    p_ = ende + 1;
    if (innen.empty()) return false;
    if (innen[0] == '#') {
      const bool hex = innen.size() > 1 && (innen[1] == 'x');
      const std::string_view ziffern = innen.substr(hex ? 2 : 1);
      if (ziffern.empty() || ziffern.size() > 8) return false;
      char32_t wert = 0;
      for (char z : ziffern) {
        int w = z >= '0' && z <= '9' ? z - '0'
                : hex && z >= 'a' && z <= 'f' ? z - 'a' + 10
                : hex && z >= 'A' && z <= 'F' ? z - 'A' + 10
                                             : -1;
        if (w < 0) return false;
        wert = wert * (hex ? 16 : 10) + char32_t(w);
      }
      return orvalo::XmlZeichen(wert);
    }
    for (std::string_view eigen : {"amp", "lt", "gt", "quot", "apos"})
      if (innen == eigen) return true;
    return orvalo::EntitaetNamens(std::u32string(innen.begin(), innen.end())) != nullptr;
  }

  std::string_view t_;
  bool nurZeichen_;
  std::size_t p_ = 0;
};

}  // namespace wohlgeformt_detail

// Empty when well-formed, else what is wrong and where.
inline std::string WohlgeformtFehler(std::string_view xml) {
  return wohlgeformt_detail::Leser(xml, false).Pruefen(nullptr);
}

// Only the pieces, not their nesting: UTF-8 of XML characters, tags that a
// parser can read, references it knows. What unbalanced input must still
// give. Empty when they hold.
inline std::string ZeichenFehler(std::string_view xml) {
  return wohlgeformt_detail::Leser(xml, true).Pruefen(nullptr);
}

// Well-formed, and every MathML element of fixed arity has that many
// children. Empty when both hold.
inline std::string MathMLFehler(std::string_view xml) {
  std::vector<std::pair<std::string, std::size_t>> elemente;  // name, depth
  if (std::string fehler = wohlgeformt_detail::Leser(xml, false).Pruefen(&elemente); !fehler.empty())
    return fehler;
  static const std::pair<std::string_view, std::size_t> kStellig[] = {
      {"msup", 2},   {"msub", 2},  {"mfrac", 2},      {"mroot", 2},
      {"munder", 2}, {"mover", 2}, {"msubsup", 3},    {"munderover", 3}};
  auto soll = [](std::string_view name) -> std::size_t {
    if (name.starts_with("m:")) name.remove_prefix(2);
    for (const auto& [art, anzahl] : kStellig)
      if (name == art) return anzahl;
    return 0;
  };
  // The open elements with their children counted so far; an element is
  // checked when the next one at its depth or above comes (or at the end).
  std::vector<std::pair<std::size_t, std::size_t>> offen;  // element, children
  auto schliessen = [&]() -> std::string {
    const auto [i, kinder] = offen.back();
    offen.pop_back();
    const std::size_t anzahl = soll(elemente[i].first);
    if (anzahl == 0 || kinder == anzahl) return {};
    return "<" + elemente[i].first + "> mit " + std::to_string(kinder) + " statt " +
           std::to_string(anzahl) + " Kindern (Element " + std::to_string(i) + ")";
  };
  for (std::size_t i = 0; i <= elemente.size(); ++i) {
    const std::size_t tiefe = i < elemente.size() ? elemente[i].second : 0;
    while (!offen.empty() && elemente[offen.back().first].second >= tiefe)
      if (std::string fehler = schliessen(); !fehler.empty()) return fehler;
    if (i == elemente.size()) break;
    if (!offen.empty()) ++offen.back().second;
    offen.push_back({i, 0});
  }
  return {};
}

}  // namespace pruefung
