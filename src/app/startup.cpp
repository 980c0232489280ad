/*
 * Brings the process up in a fixed order, runs the event loop and takes everything down again. run
 * creates the application object, takes the instance guard, then loads the font, the working
 * folder and the style sheet. If one of these steps fails, refuseStart tells the user and run
 * returns 1 before a window exists. Translation and surface format follow, and the main window is
 * built last.
 */
#include "startup.h"

#include "appdirs.h"
#include "commandlinejob.h"
#include "fenlowlog.h"
#include "fenlowresources.h"
#include "frmmain.h"
#include "instanceguard.h"
#include "settingsfile.h"
#include "wholefilewriter.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTranslator>

#include <memory>

namespace Startup {

const char *const kApplicationVersion = "5.15.2";
const char *const kWindowIcon = ":/images/zefa/N8.png";
const char *const kFontResource = ":/fonts/application.ttc";
const char *const kStyleSheetResource = ":/Qss/origin.css";

bool refuseStart(const QString &why)
{
    // Also on the terminal, for a start without a desktop to show the box on.
    qCCritical(lcFenlow).noquote() << why;
    // The box needs the QApplication that run creates first, and it blocks until the user closes
    // it.
    QMessageBox::warning(nullptr, QObject::tr("Error"), why, QMessageBox::Ok);
    // The constant false lets ensureSingleInstance report and return in one statement.
    return false;
}

bool ensureSingleInstance(InstanceGuard &guard)
{
    switch (guard.acquire()) {
    case InstanceGuard::Result::Acquired:
        return true;
    case InstanceGuard::Result::AlreadyRunning:
        return refuseStart(QObject::tr("An instance of the application is already running."));
    case InstanceGuard::Result::LockNotRemovable:
        return refuseStart(QObject::tr("The lock file %1 belongs to no running copy of the program, but it "
                                       "cannot be taken over (%2). Remove that file and start the program again.")
                               .arg(QDir::toNativeSeparators(guard.lockFilePath()), guard.failureDetail()));
    case InstanceGuard::Result::FolderNotWritable:
        return refuseStart(QObject::tr("The program cannot write in its data folder %1 (%2). It keeps its "
                                       "settings and working files there: make the folder writable and start "
                                       "the program again.")
                               .arg(QDir::toNativeSeparators(guard.folder()), guard.failureDetail()));
    }
    // Reached only for a value outside the listed results; the start is then refused without a
    // message.
    return false;
}

bool initializeFont()
{
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontResource));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A font that cannot be loaded gives the id -1, and one without a family name leaves nothing
    // to select; both count as failure.
    if (id < 0 || families.isEmpty()) {
        qCWarning(lcFenlow) << Q_FUNC_INFO << "Failed to load font";
        return false;
    }
    QFont font(families.first(), 13);
    font.setStyleStrategy(QFont::PreferAntialias);
    // This becomes the default for the whole application: run passes it to the main window, and
    // StatusBarView shrinks a copy of it to 10 points.
    QApplication::setFont(font);
    return true;
}

bool initializeDirectories()
{
    const QString folder = AppDirs::workingDir();
    // mkpath also creates missing parent folders, and a folder that already exists skips it.
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        qCWarning(lcFenlow) << Q_FUNC_INFO << "Failed to create SVG directory";
        return false;
    }
    return true;
}

bool loadStyleSheet()
{
    QFile file(QString::fromLatin1(kStyleSheetResource));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFenlow) << Q_FUNC_INFO << "Failed to open QSS file";
        return false;
    }
    QByteArray text = file.readAll();
    const int nul = text.indexOf('\0');
    // The style sheet ends at its first zero byte, so that byte and whatever follows it never
    // reach the parser.
    if (nul >= 0)
        text.truncate(nul);
    qApp->setStyleSheet(QString::fromUtf8(text));
    return true;
}

void configureOpenGl()
{
    // Starts from the present default so that only the sample count changes. The default applies
    // to surfaces created later, so this has to run before the main window is built.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(8);
    QSurfaceFormat::setDefaultFormat(format);
}

void initializeTranslation(QApplication &application)
{
    // Only the language part of the locale counts: "de_DE" becomes "de" and selects zefa_de.qm,
    // while "zh_CN" and "zh_TW" both select zefa_zh.qm. Without such a file the texts stay in
    // their source language.
    const QString code = QLocale::system().name().left(2);
    const QString path = AppDirs::translationsDir() + QStringLiteral("/zefa_") + code + QStringLiteral(".qm");
    if (!QFileInfo::exists(path))
        return;
    auto translator = std::make_unique<QTranslator>();
    // On either failure the unique_ptr still owns the translator and deletes it on return.
    if (!translator->load(path) || !QApplication::installTranslator(translator.get()))
        return;
    qCDebug(lcFenlow) << Q_FUNC_INFO << path + QStringLiteral(" OK");
    // installTranslator does not take ownership, so the pointer is released only now that the
    // translator is in use, and its deletion is left to the end of the event loop.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, translator.release(),
                     &QObject::deleteLater);
}

bool opensMaximised(const QSize &availableScreen)
{
    // One small dimension is enough: 1920 x 768 maximises, 1367 x 769 does not. The caller passes
    // the available size, so a screen 800 high with a 40 pixel task bar counts as 760 and
    // maximises too.
    return availableScreen.width() <= 1366 || availableScreen.height() <= 768;
}

int run(int argc, char **argv)
{
    // Qt reads this attribute while the application object is constructed, so it must be set
    // before that.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication application(argc, argv);
    initFenlowResources();
    QApplication::setApplicationVersion(QString::fromLatin1(kApplicationVersion));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    auto guard = std::make_unique<InstanceGuard>(QApplication::applicationName(), AppDirs::dataDir());
    if (!ensureSingleInstance(*guard))
        return 1;
    // Leftover drafts are removed only once the guard is held, because another running copy would
    // use these same paths.
    SettingsWriter::removeStaleDrafts(AppDirs::settingsFile());
    WholeFileWriter::removeStaleDrafts(AppDirs::tempJobPath());
    if (!initializeFont()) {
        refuseStart(QObject::tr("The program's font cannot be loaded: the installation is damaged."));
        return 1;
    }
    if (!initializeDirectories()) {
        refuseStart(QObject::tr("The working folder %1 cannot be created. Check that the data folder can be "
                                "written and start the program again.")
                        .arg(QDir::toNativeSeparators(AppDirs::workingDir())));
        return 1;
    }
    if (!loadStyleSheet()) {
        refuseStart(QObject::tr("The program's style sheet cannot be loaded: the installation is damaged."));
        return 1;
    }
    configureOpenGl();
    initializeTranslation(application);

    QList<QByteArray> arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QByteArray(argv[k]);
    // The arguments are stored before the window is built, as raw bytes and with the program's own
    // name at index 0.
    CommandLineJob::setProcessArguments(arguments);
    auto window = std::make_unique<frmMain>();
    window->setFont(QApplication::font());
    const QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen returns null when no screen is present; the window then opens at its normal
    // size.
    if (screen && opensMaximised(screen->availableSize()))
        window->showMaximized();
    else
        window->show();
    // Left to scope, the later-declared window would be destroyed before the guard. The two resets
    // below turn that order around, and both still happen while the application object exists.
    const int exitCode = application.exec();
    // Another copy may start while this one still saves its settings.
    guard.reset();
    window.reset();
    return exitCode;
}

} // namespace Startup
