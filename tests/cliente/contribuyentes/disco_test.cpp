// A taxpayer saved on a disk that takes no more: the user is told so in words, in a process of its
// own whose files may not grow (as on a full disk), and what was typed stays on the form.
#include <filesystem>

#include "Contribuyentes.h"
#include "Contribuyentes/ModeloConDatos.h"
#include "comun/Capturas.h"
#include "comun/Procesos.h"

namespace {

using prueba::kDni1;

class DiscoLleno : public prueba::ConContribuyentes {};

TEST_F(DiscoLleno, ASaveTheDiskCannotTakeIsToldInWordsAndKeepsWhatWasTyped) {
    struct Caso {
        const char* idioma;
        bool nuevo;  // a new taxpayer, or a stored one changed
        const char* texto;
    };
    // The limit on the size of the files is what the system gave as the cause: no room to free.
    const char* castellano = "No se han guardado los datos del contribuyente: el fichero ha llegado al tamaño máximo que el "
                             "sistema permite.";
    const char* euskera = "Zergadunaren datuak ez dira gorde: fitxategiak sistemak uzten duen gehieneko tamaina hartu du.";
    const Caso casos[] = {
        {"C", true, castellano},
        {"C", false, castellano},
        {"E", true, euskera},
        {"E", false, euskera},
    };
    Guardado(Con(3, kDni1));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + (c.nuevo ? " new" : " changed"));
        Idioma(c.idioma);
        const std::string antes = Mod().Valor("SELECT group_concat(T02_CSCO || T02_NOMBREC) FROM T02_CONTRIBUYENTES");
        // Not a byte of the database, nor of its journal, can be written.
        const std::string dicho = prueba::ConDiscoLleno(0, [&] {
            if (c.nuevo) {
                Nuevo(QStringLiteral("87654321X"));
            } else {
                oConDatos().MODO(QStringLiteral("C"));
                oConDatos().CSCO(3);
            }
            ModeloConDatos m;
            m.Cargar();
            m.Salir(QStringLiteral("txtnombrec"), QStringLiteral("LOPEZ RUIZ MAIA"));
            mensajes_.Olvidar();
            const bool cerrada = m.Aceptar();
            QByteArray salida = QByteArray(cerrada ? "cerrada" : "abierta") + '\n' + oConDatos().NOMBREC().toUtf8();
            for (const ui::Mensaje& msg : mensajes_.Mostrados())
                salida += '\0' + msg.texto.toUtf8() + '\x1f' + msg.titulo.toUtf8() + '\x1f' + QByteArray::number(msg.icono());
            return salida.toStdString();
        });
        const QList<QByteArray> partes = QByteArray::fromStdString(dicho).split('\0');
        ASSERT_EQ(partes.size(), 2) << dicho;
        EXPECT_EQ(partes[0], "abierta\nLOPEZ RUIZ MAIA");
        const QList<QByteArray> m = partes[1].split('\x1f');
        ASSERT_EQ(m.size(), 3) << partes[1].toStdString();
        EXPECT_EQ(QString::fromUtf8(m[0]), QString::fromUtf8(c.texto));
        EXPECT_EQ(QString::fromUtf8(m[1]), LoadResString(3 + ::Idioma()));
        EXPECT_EQ(m[2].toInt(), ui::mb::Exclamation);
        if (c.nuevo) {
            const ui::Mensaje visto{QString::fromUtf8(m[0]), QString::fromUtf8(m[1]), m[2].toInt()};
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::CajaDeMensaje(visto), QStringLiteral("contribuyente-disco-lleno-") + c.idioma));
        }
        EXPECT_EQ(Mod().Valor("SELECT group_concat(T02_CSCO || T02_NOMBREC) FROM T02_CONTRIBUYENTES"), antes);
    }
}

}  // namespace
