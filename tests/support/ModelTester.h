#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>

// Checks every change of the model against Qt's model rules for the model's lifetime; a broken rule
// ends the test program (fatal mode), so no model test can pass with a model that breaks them.
inline QAbstractItemModelTester* AttachModelTester(QAbstractItemModel* pModel)
{
    return new QAbstractItemModelTester(pModel, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                        pModel);
}
