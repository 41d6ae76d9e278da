/*
 * Judges typed text by itself, without calling the base class's validate. A number outside the
 * range goes to CanReachRange, which tells an unfinished entry from a hopeless one.
 */
#include "CIntValidator.h"

namespace
{
// True when appending one or more digits to a number of that sign and magnitude can give a value
// inside [bottom, top].
bool CanReachRange(bool bNegative, qint64 iMagnitude, qint64 iBottom, qint64 iTop)
{
    // Zero is not taken as the start of a longer number: with 10 to 99, "0" is invalid.
    if (iMagnitude == 0)
    {
        return false;
    }
    const qint64 iLimit = std::max(std::abs(iBottom), std::abs(iTop));
    qint64 iScale = 10;
    // Each round adds one digit. With 500 to 600, a 5 covers 50 to 59, then 500 to 599, and
    // succeeds; a 7 covers 70 to 79, then 700 to 799, and fails.
    while (iMagnitude * (iScale / 10) <= iLimit)
    {
        const qint64 iLow = iMagnitude * iScale;
        const qint64 iHigh = iLow + iScale - 1;
        // A negative number mirrors the interval: -1 with one more digit covers -19 to -10.
        const qint64 iFrom = bNegative ? -iHigh : iLow;
        const qint64 iTo = bNegative ? -iLow : iHigh;
        if (iFrom <= iTop && iTo >= iBottom)
        {
            return true;
        }
        iScale *= 10;
    }
    return false;
}
} // namespace

CIntValidator::CIntValidator(QObject* pParent) : QIntValidator(pParent) {}

CIntValidator::CIntValidator(int iBottom, int iTop, QObject* pParent) : QIntValidator(iBottom, iTop, pParent)
{
}

QValidator::State CIntValidator::validate(QString& strInput, int&) const
{
    if (strInput.contains(' '))
    {
        return Invalid;
    }
    if (strInput.isEmpty() || (bottom() < 0 && strInput == "-"))
    {
        return Intermediate;
    }
    bool bOk = false;
    const qint64 iValue = strInput.toLongLong(&bOk, 10);
    if (!bOk || (iValue < 0 && bottom() >= 0))
    {
        return Invalid;
    }
    if (bottom() <= iValue && iValue <= top())
    {
        return Acceptable;
    }
    return CanReachRange(iValue < 0, std::abs(iValue), bottom(), top()) ? Intermediate : Invalid;
}

#include "moc_CIntValidator.cpp"
