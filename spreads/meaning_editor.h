// The position meaning editor: the selected position's meaning text and
// whether its card lies sideways.
#pragma once

// Runs the editor for the selected position and fits its button to the
// orientation chosen.
void EditCardMeaning();
// The editor's construct and command callbacks.
void EditCardMeaningCon();
void EditCardMeaningKC(int command);
