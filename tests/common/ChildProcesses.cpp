/*
 * Reads each numbered folder under /proc and keeps the processes whose parent is this one, leaving
 * out zombies.
 */
#include "ChildProcesses.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

std::vector<pid_t> ChildPids()
{
    std::vector<pid_t> pids;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(name.toInt(&number));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!number || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // pid (comm) state ppid ...: the command may hold blanks and ")".
        const QByteArray line = stat.readAll();
        // Cutting after the last ")" keeps odd command names from shifting the fields: "12 (a) b)
        // S 7" leaves "S" and "7", the state and the parent. An empty read gives one field and
        // fails the size test.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1].toInt() == int(::getpid()) && rest[0] != "Z") {
            pids.push_back(pid);
        }
    }
    return pids;
}
