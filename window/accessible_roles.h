// What assistive technology is told of the window's containers and marks, where Qt's defaults mislead: the
// window is a window (a frame to AT-SPI), its puzzle panel a panel, and a guess box's verdict mark a picture
// named by the verdict, with no action.
#pragma once

namespace quillory {

// Installs the accessible interfaces for those objects; once is enough, more is harmless.
void InstallAccessibleRoles();

}  // namespace quillory
