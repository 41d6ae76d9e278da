/*
 * On destruction deletes the frame only while no parent widget owns it.
 */
#include "ClientWriterProperty.h"

ClientWriterProperty::ClientWriterProperty() = default;

ClientWriterProperty::~ClientWriterProperty()
{
    if (m_pFrame != nullptr && m_pFrame->parentWidget() == nullptr)
    {
        delete m_pFrame.data();
    }
}
