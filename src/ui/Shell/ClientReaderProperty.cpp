/*
 * Plain data record whose construction and destruction add no behaviour.
 */
#include "ClientReaderProperty.h"

ClientReaderProperty::ClientReaderProperty() = default;

ClientReaderProperty::~ClientReaderProperty() = default;
