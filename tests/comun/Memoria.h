#pragma once
// The memory this process holds, as the system counts it, for the tests that bound what a piece of
// work takes of it: how much more than before its peak came to.
//
//   const qint64 mas = prueba::MemoriaTomada([&] { ImportarContribuyentes(ruta, true); });
//   if (prueba::kMemoriaMedible) {
//       EXPECT_LT(mas, qint64{50} << 20);
//   }
//
// Under AddressSanitizer the figures tell of the sanitizer (its shadow memory, and the freed
// blocks it keeps from use for a while) more than of the program: they are not measured there.
#include <QByteArray>
#include <QFile>

#include <cstring>
#include <functional>

namespace prueba {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kMemoriaMedible = false;
#else
inline constexpr bool kMemoriaMedible = true;
#endif

// A figure of /proc/self/status ("VmRSS:" what is resident now, "VmHWM:" its peak), in bytes; 0
// when it cannot be read.
inline qint64 Memoria(const char* clave) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : f.readAll().split('\n'))
        if (linea.startsWith(clave)) return linea.mid(static_cast<qsizetype>(std::strlen(clave))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// How far above what the process held before `hacer` the peak of its resident memory came while
// it ran.
inline qint64 MemoriaTomada(const std::function<void()>& hacer) {
    {
        // The peak starts again from what is resident now.
        QFile pico(QStringLiteral("/proc/self/clear_refs"));
        if (pico.open(QIODevice::WriteOnly)) pico.write("5");
    }
    const qint64 antes = Memoria("VmRSS:");
    hacer();
    return Memoria("VmHWM:") - antes;
}

}  // namespace prueba
