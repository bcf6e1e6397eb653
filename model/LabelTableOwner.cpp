#include "model/LabelTableOwner.h"

const std::array<LabelTableSlot, kLabelTableSlots>& LabelTableOwners::OpenOrder()
{
    static const std::array<LabelTableSlot, kLabelTableSlots> order{
        LabelTableSlot::Printer, LabelTableSlot::Grid,       LabelTableSlot::Units,
        LabelTableSlot::Objects, LabelTableSlot::DataSource, LabelTableSlot::Layout};
    return order;
}

const std::array<LabelTableSlot, kLabelTableSlots>& LabelTableOwners::SaveOrder()
{
    static const std::array<LabelTableSlot, kLabelTableSlots> order{
        LabelTableSlot::Printer, LabelTableSlot::Layout,     LabelTableSlot::Grid,
        LabelTableSlot::Units,   LabelTableSlot::DataSource, LabelTableSlot::Objects};
    return order;
}

QString LabelTableOwners::SlotName(LabelTableSlot slot)
{
    switch (slot) {
    case LabelTableSlot::Printer: return QStringLiteral("m_PrinterLocal");
    case LabelTableSlot::Grid: return QStringLiteral("m_GridLocal");
    case LabelTableSlot::Units: return QStringLiteral("m_UnitsLocal");
    case LabelTableSlot::Objects: return QStringLiteral("m_BucketLocal");
    case LabelTableSlot::DataSource: return QStringLiteral("m_EDSLocal");
    case LabelTableSlot::Layout: return QStringLiteral("m_LayoutLocal");
    }
    return {};
}
