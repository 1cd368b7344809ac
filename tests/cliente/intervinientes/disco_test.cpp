// The party form's save of its taxpayer where no file may grow (as on a full disk, here a limit on
// the size of the files of a process of its own): told in words as the taxpayer form tells it,
// never in the program's raw error box, and what was typed stays on the form.
#include "Intervinientes.h"

#include "Declaraciones/ModeloTerDatos.h"
#include "comun/Procesos.h"
#include "vb/Error.h"

namespace {

using prueba::kDniC;

class DiscoLlenoTerceros : public prueba::ConTerceros {};

TEST_F(DiscoLlenoTerceros, ThePartysTaxpayerSaveIsToldAsTheTaxpayerFormTellsIt) {
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    const Caso casos[] = {
        {"C", "No se han guardado los datos del contribuyente: el fichero ha llegado al tamaño máximo que el sistema permite."},
        {"E", "Zergadunaren datuak ez dira gorde: fitxategiak sistemak uzten duen gehieneko tamaina hartu du."},
    };
    Contribuyente(7, kDniC);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        Idioma(c.idioma);
        colSujetosPasivos().Nothing();
        DesdeDeclaracion();
        const std::string antes = Mod().Valor("SELECT group_concat(T02_CSCO || T02_NOMBREC || T02_NUMEROC) FROM T02_CONTRIBUYENTES");
        // Not a byte of the database, nor of its journal, can be written.
        const std::string dicho = prueba::ConDiscoLleno(0, [&] {
            ModeloTerDatos a;
            a.Cargar();
            a.CargarContribuyente(a.Salir(QStringLiteral("txtdnit"), kDniC));
            a.ComprobarPorcentaje(a.TomarPorcentaje(10000));
            a.Salir(QStringLiteral("txtnumerot"), QStringLiteral("25"));
            mensajes_.Olvidar();
            QByteArray salida;
            try {
                salida = a.Aceptar() ? "cerrada" : "abierta";
            } catch (const vb::Error& e) {
                salida = "raised " + QByteArray::number(e.number()) + ": " + QByteArray::fromStdString(e.description());
            }
            salida += '\n' + QByteArray::number(oTerDatos().NUMEROT());
            for (const ui::Mensaje& m : mensajes_.Mostrados()) salida += '\0' + m.texto.toUtf8() + '\x1f' + m.titulo.toUtf8();
            return salida.toStdString();
        });
        const QList<QByteArray> partes = QByteArray::fromStdString(dicho).split('\0');
        ASSERT_EQ(partes.size(), 2) << dicho;
        EXPECT_EQ(partes[0], "abierta\n25");
        const QList<QByteArray> m = partes[1].split('\x1f');
        ASSERT_EQ(m.size(), 2) << partes[1].toStdString();
        EXPECT_EQ(QString::fromUtf8(m[0]), QString::fromUtf8(c.texto));
        EXPECT_EQ(QString::fromUtf8(m[1]), Texto(300));
        EXPECT_EQ(Mod().Valor("SELECT group_concat(T02_CSCO || T02_NOMBREC || T02_NUMEROC) FROM T02_CONTRIBUYENTES"), antes);
    }
}

}  // namespace
