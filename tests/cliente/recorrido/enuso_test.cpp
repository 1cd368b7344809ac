// This copy's own databases, as its start-up leaves them: neither the export window nor a backup
// from the main menu replaces the user's data or the program's reference data, whatever name the
// user picks for them (the file itself, a symbolic link, a second hard link); the user is told so
// before he is asked anything, and the program goes on listing and saving.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Contribuyentes/Pantallas/FrmConLista.h"
#include "Recorrido.h"
#include "Utilidades/Pantallas/FrmExportar.h"
#include "cliente/utilidades/Dialogo.h"
#include "cliente/utilidades/Intercambio.h"
#include "plataforma/SvrOrbeLib/EntornoGuion.h"

namespace {

namespace fs = std::filesystem;

using prueba::ElegirMenu;

std::string Contenido(const std::string& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

ino_t Nodo(const std::string& fichero) {
    struct stat s {};
    return stat(fichero.c_str(), &s) == 0 ? s.st_ino : 0;
}

class BasesPropias : public prueba::Recorrido {
protected:
    // The export window from the main menu: every taxpayer chosen, the target picked in its file
    // chooser, Aceptar.
    void Exportar(const QString& destino) {
        ASSERT_TRUE(ElegirMenu(m_->mnuExport));
        prueba::Esperar();
        auto* f = Abierta<FrmExportar>();
        ASSERT_TRUE(f);
        QTest::mouseClick(f->CmdSelTodos, Qt::LeftButton);
        prueba::ElegirEnDialogo(f->cmdModificar, destino);
        prueba::Esperar();
        QTest::mouseClick(f->cmdAceptar, Qt::LeftButton);
        prueba::Esperar();
        if (auto* queda = Abierta<FrmExportar>()) queda->Descargar();
        prueba::Esperar();
    }
    // A backup from the main menu, into the file the user picks, answering Yes to any question.
    void CopiaDeSeguridad(const std::string& destino) {
        usuario_.ficheros.push_back(destino);
        usuario_.respuestas.push_back(true);
        ASSERT_TRUE(ElegirMenu(m_->mnuBackup));
        prueba::Esperar();
        usuario_.ficheros.clear();
        usuario_.respuestas.clear();
    }

    EntornoGuion usuario_;
};

TEST_F(BasesPropias, NoWriterOfThisCopyReplacesItsOwnDatabases) {
    // The user's data are a database this copy works on; the reference database is, besides, the
    // program's own, which is the cause told where its name tells it.
    const char* const kPalabras[] = {"es una base de datos con la que trabaja una copia abierta del programa; no se ha escrito nada",
                                     "programaren kopia ireki batek erabiltzen duen datu-basea da; ez da ezer idatzi"};
    const char* const kDelPrograma[] = {"es uno de los ficheros del propio programa; no se ha escrito nada",
                                        "programaren beraren fitxategietako bat da; ez da ezer idatzi"};
    for (char idioma : {'C', 'E'}) {
        SCOPED_TRACE(idioma);
        Instalacion inst;
        {
            Sqlite base(inst.Mod(), true);
            for (int32_t i = 1; i <= 5; ++i) prueba::Guardar(base, i);
        }
        Arrancar(inst, idioma);
        const fs::path otra = fs::path(inst.Mod()).parent_path().parent_path() / "Elegida";
        fs::create_directories(otra);
        for (const std::string& base : {inst.Mod(), inst.Lec()}) {
            const std::string enlace = (otra / "enlace.mdb").string(), segundo = (otra / "segundo.mdb").string();
            fs::remove(enlace);
            fs::remove(segundo);
            fs::create_symlink(base, enlace);
            fs::create_hard_link(base, segundo);
            for (const std::string& nombre : {base, enlace, segundo}) {
                SCOPED_TRACE(nombre);
                // A second hard link is another name of the file, which only the mark knows.
                const std::string palabras = (base == inst.Lec() && nombre != segundo ? kDelPrograma : kPalabras)[idioma == 'E'];
                const std::string antes = Contenido(base);
                const ino_t nodo = Nodo(base);

                Dicho();
                Exportar(QString::fromStdString(nombre));
                const QStringList dicho = Dicho();
                ASSERT_EQ(dicho.size(), 1) << dicho.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(dicho[0].contains(QString::fromUtf8(palabras))) << dicho[0].toStdString();

                usuario_.avisos.clear();
                CopiaDeSeguridad(nombre);
                EXPECT_TRUE(usuario_.preguntas.empty());
                ASSERT_EQ(usuario_.avisos.size(), 1u);
                EXPECT_TRUE(usuario_.avisos[0].error);
                // The user's data by any name are the data the backup copies.
                if (base == inst.Lec()) {
                    EXPECT_NE(usuario_.avisos[0].texto.find(palabras), std::string::npos) << usuario_.avisos[0].texto;
                }
                usuario_.preguntas.clear();

                EXPECT_TRUE(Contenido(base) == antes) << "the database was replaced";
                EXPECT_EQ(Nodo(base), nodo);
            }
        }
        // The program lists its taxpayers and saves a new one.
        ASSERT_TRUE(ElegirMenu(m_->mnuAbrirContribuyente));
        prueba::Esperar();
        auto* lista = Abierta<FrmConLista>();
        ASSERT_TRUE(lista);
        EXPECT_TRUE(Dicho().isEmpty());
        lista->Descargar();
        prueba::Esperar();
        EXPECT_TRUE(GuardarContribuyente(QStringLiteral("LOPEZ RUIZ MAIA")));
        EXPECT_TRUE(Dicho().isEmpty());
        EXPECT_EQ(Sqlite(inst.Mod()).Valor("SELECT count(*) FROM T02_CONTRIBUYENTES"), "6");
        m_->Descargar();
        prueba::Esperar();
    }
}

}  // namespace
