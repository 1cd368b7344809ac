#pragma once

// Class identifiers of the data server's public classes, as the program asks com::CreateObject
// for them (matched without regard to case).
namespace SvrQuelva::clsid {
inline constexpr char cDatosGeneral[] = "SvrQuelva.cDatosGeneral";
inline constexpr char cDeclaSvr[] = "SvrQuelva.cDeclaSvr";
inline constexpr char cContribSvr[] = "SvrQuelva.cContribSvr";
inline constexpr char cPresenSvr[] = "SvrQuelva.cPresenSvr";
inline constexpr char cTerceroSvr[] = "SvrQuelva.cTerceroSvr";
inline constexpr char cTraspaso[] = "SvrQuelva.cTraspaso";
inline constexpr char cAmbitoSvr[] = "SvrQuelva.cAmbitoSvr";
}  // namespace SvrQuelva::clsid

// The library's name in class identifiers, and its file in the program folder.
namespace SvrQuelva {
inline constexpr char Biblioteca[] = "SvrQuelva";
inline constexpr char FicheroBiblioteca[] = "libsvrQuelva.so";
}  // namespace SvrQuelva
