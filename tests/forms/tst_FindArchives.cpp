// `travilo --find ... --archives`: members printed in their native form
// ARCHIVE{MEMBER} (nested ARCHIVE{INNER{MEMBER}}), in the rows' Windows form
// in the tables, and unreadable archives counted on standard error.
#include "ArchiveFiles.h"
#include "TempTree.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using ArchiveFiles::Kind;
using ArchiveFiles::Member;

// Runs the real program as a child process with `--find` over small trees that hold archives, and
// looks for the expected lines in what it writes. The one test builds zip, tar and gzip bytes in
// memory, stores them in a temporary tree, then repeats one search with different options through
// Run. Its steps depend on their order, since the hidden archive is added only after the earlier
// searches are done.
class tst_FindArchives : public QObject
{
    Q_OBJECT

    struct Ran {
        int status = -1;
        std::string out, err;
    };

    // The status stays -1 when the program does not start, overruns its two minutes or crashes, so
    // it cannot pass for a real exit code of 0 or 1.
    Ran Run(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Points the child's cache at a temporary folder, so that a run neither reads nor changes
        // the user's own cache.
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_cache.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TRAVILO_BINARY_DIR "/travilo"), QStringList {QStringLiteral("--find")} + args);
        Ran ran;
        if (!p.waitForStarted() || !p.waitForFinished(120000)) {
            // The second wait reaps the killed child before the QProcess goes out of scope.
            p.kill();
            p.waitForFinished();
            return ran;
        }
        ran.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        ran.out = p.readAllStandardOutput().toStdString();
        ran.err = p.readAllStandardError().toStdString();
        return ran;
    }

    QTemporaryDir m_cache;

private slots:
    void nativeForm()
    {
        TempTree tree;
        QVERIFY(tree.IsValid());
        Member zz {"in/deep/zz.txt", "a needle\n"};
        Member x {"x.txt", "needle too\n"};
        // The tar's bytes are themselves a member of the zip below, which gives the nested form
        // a.zip{inner.tar{x.txt}}.
        Member inner {"inner.tar", ArchiveFiles::Make(Kind::Tar, {x})};
        QVERIFY(tree.File("a.zip", ArchiveFiles::Make(Kind::Zip, {zz, inner})));
        // This gzip member has no name of its own; the output is expected to call it b.txt, the
        // archive's name without .gz.
        QVERIFY(tree.File("b.txt.gz", ArchiveFiles::Make(Kind::Gz, {{"", "needle in gzip\n"}})));
        QVERIFY(tree.File("secret.zip", ArchiveFiles::Make(Kind::Zip, {{"s.txt", "needle\n"}}, "pass")));
        const QString root = QString::fromStdString(tree.Root());
        const std::string r = tree.Root();

        Ran ran = Run({QStringLiteral("needle"), QStringLiteral("--archives"), root});
        // The encrypted archive is only counted on standard error: the matches elsewhere still
        // make the status 0.
        QCOMPARE(ran.status, 0);
        QVERIFY2(ran.out.find(r + "/a.zip{in/deep/zz.txt}\n") != std::string::npos, ran.out.c_str());
        QVERIFY2(ran.out.find(r + "/a.zip{inner.tar{x.txt}}\n") != std::string::npos, ran.out.c_str());
        QVERIFY2(ran.out.find(r + "/b.txt.gz{b.txt}\n") != std::string::npos, ran.out.c_str());
        QVERIFY2(ran.err.find("1 document could not be read") != std::string::npos, ran.err.c_str());

        // Which member, and why.
        ran = Run({QStringLiteral("needle"), QStringLiteral("--archives"), QStringLiteral("--verbose"), root});
        QVERIFY2(ran.err.find(r + "/secret.zip{s.txt}: could not be read (encrypted)") != std::string::npos,
                 ran.err.c_str());

        ran = Run({QStringLiteral("needle"), QStringLiteral("--archives"), QStringLiteral("--format"),
                   QStringLiteral("csv"), root});
        // The program sees the tree on C:, the root file system.
        std::string win = "C:" + r;
        std::replace(win.begin(), win.end(), '/', '\\');
        QVERIFY2(ran.out.find(win + "\\a.zip\\in\\deep\\zz.txt") != std::string::npos, ran.out.c_str());

        // Lines and counts of members, among the files'.
        ran = Run({QStringLiteral("needle"), QStringLiteral("--archives"), QStringLiteral("--lines"), root});
        QVERIFY2(ran.out.find(r + "/a.zip{inner.tar{x.txt}}:1:needle too\n") != std::string::npos, ran.out.c_str());
        QVERIFY2(ran.out.find(r + "/b.txt.gz{b.txt}:1:needle in gzip\n") != std::string::npos, ran.out.c_str());
        ran = Run({QStringLiteral("needle"), QStringLiteral("--archives"), QStringLiteral("--count"), root});
        QVERIFY2(ran.out.find(r + "/a.zip{in/deep/zz.txt}:1\n") != std::string::npos, ran.out.c_str());

        // The walk's rules come first: a hidden archive is not looked into.
        QVERIFY(tree.File(".hidden.zip", ArchiveFiles::Make(Kind::Zip, {{"h.txt", "needle\n"}})));
        ran = Run({QStringLiteral("needle"), QStringLiteral("--archives"), root});
        // Found by default, so its absence in the next run can only come from --no-hidden.
        QVERIFY2(ran.out.find(r + "/.hidden.zip{h.txt}\n") != std::string::npos, ran.out.c_str());
        ran = Run({QStringLiteral("needle"), QStringLiteral("--archives"), QStringLiteral("--no-hidden"), root});
        QVERIFY2(ran.out.find(".hidden.zip") == std::string::npos, ran.out.c_str());
        QVERIFY2(ran.out.find(r + "/a.zip{in/deep/zz.txt}\n") != std::string::npos, ran.out.c_str());

        // Without the option no member is looked at.
        ran = Run({QStringLiteral("needle"), root});
        // Status 1 means that nothing matched, which is no error.
        QCOMPARE(ran.status, 1);
        QVERIFY2(ran.out.empty(), ran.out.c_str());

        // The masks take the members' names.
        ran = Run({QStringLiteral(""), QStringLiteral("--archives"), QStringLiteral("-m"), QStringLiteral("x.*"), root});
        // The whole output is compared: x.* must accept the innermost name x.txt, although neither
        // a.zip nor inner.tar fits the mask, and must reject zz.txt.
        QCOMPARE(ran.out, r + "/a.zip{inner.tar{x.txt}}\n");
    }
};

// No widgets are used in this process, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_FindArchives)
#include "tst_FindArchives.moc"
