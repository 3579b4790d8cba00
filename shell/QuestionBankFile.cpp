#include "QuestionBankFile.h"

#include "platform/Files.h"

#include <QFile>

namespace shell {

QString questionBankFilePath()
{
    return platform::programFile(QStringLiteral("科目一题库.mdb"));
}

QStringList questionBankTables()
{
    return {QStringLiteral("题库"), QStringLiteral("错题"), QStringLiteral("成绩")};
}

QByteArray InitialQuestionBank()
{
    QFile file(QStringLiteral(":/bank/initial_bank.sqlite"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeInitialQuestionBank(const QString& path)
{
    const QByteArray bank = InitialQuestionBank();
    return !bank.isEmpty() && platform::WriteFileBytes(path, bank);
}

} // namespace shell
