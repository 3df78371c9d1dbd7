// The bundle that holds the message box and common dialog templates.
#include "platform/commdlg/dialog_templates.h"

namespace platform::commdlg {

HINSTANCE commdlg_instance()
{
    static const ResourceBundle bundle{
        {message_box_template(), colour_chooser_template(), file_chooser_template()}, {}, {}, {}, {}};
    return make_instance(bundle);
}

}  // namespace platform::commdlg
