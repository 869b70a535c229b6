#pragma once
// References of the formula tests and the fuzz target.
//
// The formula converter's rewriting and emission passes as they were before
// stacked scripts and nested three-group constructs were fixed (commit
// cefa3a4), frozen as the reference of the differential tests: wherever this
// reference gives well-formed MathML of the right arity, the converter must
// give the same text byte for byte. Only the passes are copied; the code
// points, the bracket tree and the entity table are the library's own.
// Do not edit these copies to follow later changes of the converter.
#include <string>
#include <string_view>

#include "formula/formelzeichen.h"

namespace orvalo::referenz {

std::string MathMLUmwandeln(std::string_view formel, std::string_view modus);

// The entity step of the converter done one entity text at a time: find the
// first "&" that starts an entity, give its page form the next slot (or the
// slot it has), replace every occurrence of the text by the slot's
// placeholder, and again until none is left. The one-pass table must give
// the same text and table.
void EntitaetenSchrittweise(orvalo::formel::Text& t, orvalo::formel::Entitaeten& tabelle);

namespace formel {
using namespace orvalo::formel;
void FesteErsetzungen(Text& t);
void EntitaetenErsetzen(Text& t, Entitaeten& tabelle);
void KlammerKonstrukte(Text& t);
void OperandenKlammern(Text& t);
void PaarKonstrukte(Text& t);
void DreiGruppen(Text& t);
}  // namespace formel

}  // namespace orvalo::referenz
