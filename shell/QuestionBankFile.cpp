/*
 * Locates the question bank file, lists the tables and columns it must hold, and writes the bank
 * carried in the program's resources to a new file.
 */
#include "QuestionBankFile.h"

#include "platform/Files.h"

#include <QResource>

namespace shell {

QString questionBankFilePath()
{
    return platform::programFile(QStringLiteral("科目一题库.mdb"));
}

QList<platform::RequiredTable> questionBankTables()
{
    return {
        {QStringLiteral("题库"),
         {QStringLiteral("编号"), QStringLiteral("车型"), QStringLiteral("章节"),
          QStringLiteral("题型"), QStringLiteral("图片"), QStringLiteral("问题"),
          QStringLiteral("答案1"), QStringLiteral("答案2"), QStringLiteral("答案3"),
          QStringLiteral("答案4"), QStringLiteral("正确答案"), QStringLiteral("题内图")}},
        {QStringLiteral("错题"),
         {QStringLiteral("学员姓名"), QStringLiteral("错题编号"), QStringLiteral("车型"),
          QStringLiteral("章节"), QStringLiteral("题型"), QStringLiteral("做错次数")}},
        {QStringLiteral("成绩"),
         {QStringLiteral("学员姓名"), QStringLiteral("成绩"), QStringLiteral("是否合格")}},
    };
}

QByteArray InitialQuestionBank()
{
    // The resource is stored unpacked, so this is the program's own copy, not a new one.
    return QResource(QStringLiteral(":/bank/initial_bank.sqlite")).uncompressedData();
}

platform::CreateOutcome writeInitialQuestionBank(const QString& path, QString* why)
{
    const QByteArray bank = InitialQuestionBank();
    // A missing resource, or one of zero bytes, counts as failure, so an empty bank file is never
    // written.
    if (bank.isEmpty()) {
        // why may be null, in which case the reason is dropped.
        if (why)
            *why = QStringLiteral("程序里带的题库不见了");
        return platform::CreateOutcome::Failed;
    }
    // From here on, CreateFileBytes decides the outcome and fills why.
    return platform::CreateFileBytes(path, bank, why);
}

} // namespace shell
