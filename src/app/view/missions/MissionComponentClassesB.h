// Registers the photo upload, gallery and video upload components and the photo pager.
#pragma once

void registerMediaComponentClasses();
