#pragma once
// The last step of the build tools that write a file beside its place: the written file moved over
// its place, or removed when it cannot be, so that no half-made file is ever left at the place.
#include <cstdio>
#include <filesystem>
#include <system_error>

inline bool Reemplazar(const std::filesystem::path& temporal, const std::filesystem::path& destino,
                       const char* herramienta) {
    std::error_code ec;
    std::filesystem::rename(temporal, destino, ec);
    if (!ec) return true;
    std::fprintf(stderr, "%s: cannot replace %s: %s\n", herramienta, destino.c_str(), ec.message().c_str());
    std::filesystem::remove(temporal, ec);
    return false;
}
