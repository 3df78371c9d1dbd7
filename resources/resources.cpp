#include "resources/resources.h"

const platform::ResourceBundle& zarkane_resources()
{
    static const platform::ResourceBundle bundle;
    return bundle;
}
